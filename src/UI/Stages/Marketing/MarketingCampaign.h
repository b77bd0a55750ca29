// The page on which campaigns are launched. It keeps the company's boosts, which the sales read every day.
#pragma once

#include "UI/Stages/Marketing/ChannelCard.h"

namespace corvane::ui {

class MarketingStage;

/// The rules are in Logic/Marketing/Campaigns.h.
class MarketingCampaign : public Node {
public:
    explicit MarketingCampaign(MarketingStage& hub);

    void SetupMarketing();
    void DrawChannels();
    /// Lets a newly studied channel be chosen, and chooses it if no other is.
    void DoActiveAdvertisementButton(int index);
    /// Takes the new level, counted from 1.
    void UpgradeMaxDays(int level);
    /// Takes the level held before the purchase, which is the row of the one bought.
    void UpgradeMaxBudget(int level);

    void WeekPassed();
    void CalculateBoosts();

    void StartPresentationPromo(int days, float sales, float followers, float ranking);
    void CancelPresentationPromo();
    void PresentationDayPassed();

    float SalesBoost = 0;
    float RankingBoost = 0;
    float FollowersBoost = 0;

    /// The week's cost of all campaigns.
    Event<std::int64_t> PayForAdvertismentEvent;
    Event<> SaveEvent;

private:
    void OnClickActivateButton(int index);
    void OnClickLaunchingAd();
    void UpdateDaysText();
    void UpdateBudgetText();
    void DrawRunning();

    MarketingStage& marketingStage_;
    Node& channels_ = Add<Node>("channels");
    Text& selectedText_ = Add<Text>("selected");
    Slider& sliderDays_ = Add<Slider>("days");
    Text& daysText_ = Add<Text>("daysText");
    Slider& sliderBudget_ = Add<Slider>("budget");
    Text& coefficientText_ = Add<Text>("budgetText");
    Text& budgetOneDayText_ = Add<Text>("perDay");
    Text& budgetAllDayText_ = Add<Text>("total");
    Button& buttonLaunchingAd_ = Add<Button>("launch");
    Node& running_ = Add<Node>("running");
    BoostTexts& boosts_ = Add<BoostTexts>("boosts");
    std::vector<CampaignChannel*> campaignButtons_;

    int maxDays_ = 1;
    float maxBudgetCoefficient_ = 1;
    int chosenCountDays_ = 1;
    float chosenBudgetCoefficient_ = 1;
};

} // namespace corvane::ui
