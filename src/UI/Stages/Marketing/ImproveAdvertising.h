// The page on which channels are studied, and longer campaigns and larger budgets are bought.
#pragma once

#include "UI/Stages/Marketing/ChannelCard.h"

namespace corvane::ui {

class MarketingStage;

/// One of the two ladders of levels: what the owned level allows, and the price of the next.
class UpgradeLadder : public Node {
public:
    Text& value = Add<Text>("value");
    Bar& bar = Add<Bar>("bar");
    PurchaseParameterButton& buy = Add<PurchaseParameterButton>("buy");
};

/// It only decides: its listeners take the payments and store the levels.
class ImproveAdvertising : public Node {
public:
    explicit ImproveAdvertising(MarketingStage& hub);

    void SetupMarketing();
    /// Studies the channels that every company gets for nothing.
    void OnStart();
    void DrawChannels();
    /// Blocks what the hub's balances cannot pay for.
    void CheckCurrentValue();

    /// Counted from 1, so each is also the row of the next level.
    int CurrentMaxDayLevel = 1;
    int CurrentMaxBudgetLevel = 1;

    /// The channel that was studied.
    Event<int> PayForImprovements;
    /// The new level.
    Event<int> UpgradeMaxDaysEvent;
    /// The level held before the purchase.
    Event<int> UpgradeMaxBudgetEvent;
    Event<int> OnDayLevelIncreased;
    Event<int> OnBudgetLevelIncreased;
    Event<> OpenShopEvent;

private:
    void OnImproveAdvertisementButtonClick(int index);
    void IncreaseMaxDaysLevel();
    void IncreaseMaxBudgetLevel();
    void ChangeMaxDaysBudgetButtonsTexts();
    template <class Row>
    void DrawLadder(UpgradeLadder& ladder, const std::vector<Row>& rows, int level);

    MarketingStage& marketingStage_;
    Node& channels_ = Add<Node>("channels");
    UpgradeLadder& days_ = Add<UpgradeLadder>("days");
    UpgradeLadder& budget_ = Add<UpgradeLadder>("budget");
    std::vector<StudyChannel*> advertisementButtons_;
};

} // namespace corvane::ui
