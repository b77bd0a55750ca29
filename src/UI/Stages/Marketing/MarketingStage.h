// The hub of campaigns, advertising and market analysis. It holds no rules, only what its pages share.
#pragma once

#include "UI/StageBase.h"
#include "UI/Widgets/BalanceTexts.h"

#include <cstdint>

namespace corvane::logic {
struct AdvertisementType;
struct Marketing;
} // namespace corvane::logic

namespace corvane::ui {

class ImproveAdvertising;
class MarketAnalysis;
class MarketingCampaign;
class PurchaseParameterButton;

/// Makes the cover of a blocked price pass its presses on.
void LeadToShopWhenBlocked(PurchaseParameterButton& buy, Event<>& openShop);

class MarketingStage : public FramedStage {
public:
    MarketingStage();

    /// Hands the pages the company's own record, so that what they change is saved with it.
    void SetupMarketing(logic::Marketing& marketing);
    bool HasCompany() const { return marketing_ != nullptr; }
    logic::Marketing& Record() const { return *marketing_; }
    logic::AdvertisementType& Channel(int index) const;
    int ChannelCount() const;

    void CheckCurrentValue(std::int64_t money, float followers, float enhance);
    void CheckCurrentYear(int year) { YearCurrent = year; }
    /// Asks for fresh balances, and only then lets the pages check their prices against them.
    void InvokeEventForCheckValue();
    /// Writes a price on a button, and blocks it if the balances do not cover that.
    void Offer(PurchaseParameterButton& buy, std::int64_t money, float enhance) const;

    std::int64_t MoneyCurrent = 0;
    float FollowersCurrent = 0;
    float EnhanceCurrent = 0;
    int YearCurrent = 0;

    BalanceTexts balances{*this};
    MarketAnalysis& marketAnalisis;
    MarketingCampaign& marketingCampaign;
    ImproveAdvertising& improveAdvertising;

    Event<> OnEnableMarketingEvent;
    /// Its listener answers with `CheckCurrentValue`.
    Event<> CheckValueEvent;

protected:
    void OnEnable() override { OnEnableMarketingEvent(); }
    void Start() override;

private:
    void DrawPages();

    logic::Marketing* marketing_ = nullptr;
};

} // namespace corvane::ui
