// The page on which a market analysis is bought, runs, and leaves its card.
#pragma once

#include "UI/Widgets/PurchaseParameterButton.h"

namespace corvane::ui {

class MarketingStage;

/// The rules are in Logic/Marketing/Analyses.h.
class MarketAnalysis : public Node {
public:
    explicit MarketAnalysis(MarketingStage& hub);

    /// Rebuilds the cards, and starts an interrupted analysis over.
    void SetupMarketing();
    void DrawResults();
    void CheckCostOfAnalysis();
    void CheckCurrentValue();

    bool CanAnalyze() const { return canAnalyze_; }
    void SetCanAnalyze(bool value);
    /// Starts an analysis without payment, if one is allowed.
    void RunAnalysis();
    /// The reward of an advert.
    void ShowAds() { RunAnalysis(); }

    /// At a month's end: lets the marks expire when their time has come.
    void DoActiveAnalyze();
    /// At a year's end.
    void DoActiveShowAdd() { OnCanShowAdsChanged(true); }

    int MoneyForPayment = 0;
    int EnhanceForPayment = 0;

    /// Shown while an analysis is allowed, with the ways to get one.
    Node& offer = Add<Node>("offer");
    PurchaseParameterButton& PaymentButton = offer.Add<PurchaseParameterButton>("pay");
    Button& watchAd = offer.Add<Button>("watch");

    Event<bool> OnCanAnalyzeChanged;
    Event<bool> OnCanShowAdsChanged;
    /// Money and research points.
    Event<std::int64_t, float> PayAnalysisEvent;
    Event<> OpenShopEvent;

private:
    void PayForAnalysis();
    void StartLoader();
    Routine LoaderAnalysis();
    /// Returns whether the next analysis is allowed at once.
    bool CreateResultPrefab();
    void DrawState();

    MarketingStage& marketingStage_;
    Node& analysisLoadBlock_ = AddHidden("loading");
    Bar& loadIcon_ = analysisLoadBlock_.Add<Bar>("bar");
    Node& done_ = AddHidden("done");
    Node& results_ = Add<Node>("results");
    Node& empty_ = Add<Node>("empty");
    bool canAnalyze_ = false;
};

} // namespace corvane::ui
