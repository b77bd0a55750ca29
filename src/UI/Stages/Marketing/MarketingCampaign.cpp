/*
 * Lets the player pick channels, days and budget, launches campaigns from them, and keeps the
 * resulting boosts. Sliders and channel presses update the chosen values and prices, and a launch
 * hands those values to the campaign rules, which work on the hub's record. Whatever changes
 * campaigns or the promo then calls CalculateBoosts, which refreshes the three public boost fields
 * and the channel cards. SetupMarketing must come first, as it fills the cards and the slider
 * limits.
 */
#include "UI/Stages/Marketing/MarketingCampaign.h"

#include "Engine/Numbers.h"
#include "Logic/Marketing/Campaigns.h"
#include "Services/Functions.h"
#include "UI/Stages/Marketing/MarketingStage.h"

namespace corvane::ui {

namespace campaigns = logic::campaigns;

namespace {

constexpr float MinDays = 1;
constexpr float MinBudgetCoefficient = 1;
/// The budget slider moves in tenths.
constexpr float BudgetSteps = 10;

// The pictures are found by the channel indexes that the campaign itself keeps, so a later choice
// of channels does not change a running card.
void FillRunningCard(Node& card, const logic::Advertisement& campaign) {
    card.Add<Text>("days", std::to_string(campaign.Days));
    card.Add<Text>("cost", Functions::CutIntValue(campaign.CostPerDay));
    Node& pictures = card.Add<Node>("channels");
    for (const int channel : campaign.ActiveButtonsIndex)
        pictures.Add<Image>(std::to_string(channel), ChannelCard::Picture(channel));
}

} // namespace

MarketingCampaign::MarketingCampaign(MarketingStage& hub) : marketingStage_(hub) {
    buttonLaunchingAd_.Clicked.Add(*this, &MarketingCampaign::OnClickLaunchingAd);
    sliderDays_.ValueChanged.Add(*this, &MarketingCampaign::UpdateDaysText);
    sliderBudget_.ValueChanged.Add(*this, &MarketingCampaign::UpdateBudgetText);
}

void MarketingCampaign::SetupMarketing() {
    channels_.DestroyChildren();
    campaignButtons_.clear();
    for (int index = 0; index < marketingStage_.ChannelCount(); ++index) {
        campaignButtons_.push_back(&channels_.Add<CampaignChannel>(std::to_string(index)));
        campaignButtons_.back()->button.Clicked += [this, index] { OnClickActivateButton(index); };
    }
    // If the record holds no choice, the first studied channel is picked here.
    for (int index = 0; index < marketingStage_.ChannelCount(); ++index)
        if (marketingStage_.Channel(index).isImprove)
            DoActiveAdvertisementButton(index);
    UpgradeMaxDays(marketingStage_.Record().CurrentMaxDayLevel);
    // UpgradeMaxBudget takes a row and UpgradeMaxDays a level counted from 1, so only the budget
    // level is lowered. At level 3 both read row 2.
    UpgradeMaxBudget(marketingStage_.Record().CurrentMaxBudgetLevel - 1);
    CalculateBoosts();
    DrawRunning();
}

void MarketingCampaign::DoActiveAdvertisementButton(int index) {
    if (marketingStage_.Record().ActiveButtonsIndexList.empty())
        OnClickActivateButton(index);
    DrawChannels();
}

void MarketingCampaign::OnClickActivateButton(int index) {
    campaigns::ToggleChannel(marketingStage_.Record(), index);
    DrawChannels();
    // The price per day is summed over the chosen channels, so it changes with each choice.
    UpdateBudgetText();
}

// No payment is asked for at launch. The cost is raised by WeekPassed.
void MarketingCampaign::OnClickLaunchingAd() {
    campaigns::Launch(marketingStage_.Record(), chosenCountDays_, chosenBudgetCoefficient_);
    CalculateBoosts();
    DrawRunning();
}

void MarketingCampaign::UpgradeMaxDays(int level) {
    maxDays_ = marketingStage_.Record().MaxDayLevels.at(std::size_t(level - 1)).maxDays;
    // The choice of days falls back to the minimum of 1 after an upgrade.
    sliderDays_.Set(0);
    UpdateDaysText();
}

void MarketingCampaign::UpgradeMaxBudget(int level) {
    maxBudgetCoefficient_ =
        float(marketingStage_.Record().MaxBudgetLevels.at(std::size_t(level)).maxBudgetCoefficient);
    // Moves the slider so that the chosen budget survives the new limit. With 1.5 chosen and the
    // limit raised from 2 to 5, it lands on (1.5 - 1) / (5 - 1) = 0.125, which UpdateBudgetText
    // turns back into 1.5.
    sliderBudget_.Set(InverseLerp(MinBudgetCoefficient, maxBudgetCoefficient_, chosenBudgetCoefficient_));
    UpdateBudgetText();
}

void MarketingCampaign::WeekPassed() {
    if (marketingStage_.Record().ActiveAdvertisements.empty())
        return;
    const std::int64_t cost = campaigns::PassWeek(marketingStage_.Record());
    CalculateBoosts();
    DrawRunning();
    // Raised last, when the boosts and the running cards already show the week's result. A week
    // without campaigns raises nothing.
    PayForAdvertismentEvent(cost);
}

// Also redraws the channel cards, so callers need not do it themselves.
void MarketingCampaign::CalculateBoosts() {
    const campaigns::Boosts boosts = campaigns::CalculateBoosts(marketingStage_.Record());
    SalesBoost = boosts.sales;
    RankingBoost = boosts.ranking;
    FollowersBoost = boosts.followers;
    boosts_.Show(SalesBoost, FollowersBoost);
    DrawChannels();
}

void MarketingCampaign::StartPresentationPromo(int days, float sales, float followers, float ranking) {
    // Record dereferences the hub's pointer, so the company check has to come first. A promo of
    // zero or fewer days leaves a running one untouched.
    if (!marketingStage_.HasCompany() || days <= 0)
        return;
    campaigns::StartPromo(marketingStage_.Record(), days, {sales, followers, ranking});
    CalculateBoosts();
    SaveEvent();
}

void MarketingCampaign::CancelPresentationPromo() {
    if (!marketingStage_.HasCompany())
        return;
    marketingStage_.Record().presentationDaysLeft = 0;
    CalculateBoosts();
}

// Three days left count down to 2, 1 and 0, and then the guard stops further calls, so the count
// does not go below zero here.
void MarketingCampaign::PresentationDayPassed() {
    if (!marketingStage_.HasCompany() || marketingStage_.Record().presentationDaysLeft <= 0)
        return;
    --marketingStage_.Record().presentationDaysLeft;
    CalculateBoosts();
    SaveEvent();
}

void MarketingCampaign::UpdateDaysText() {
    // With a limit of 31 days, a slider at 0.5 gives 1 + 30 * 0.5 = 16 days.
    chosenCountDays_ = RoundToInt(Lerp(MinDays, float(maxDays_), sliderDays_.Value()));
    daysText_.Set(std::to_string(chosenCountDays_));
    // The total cost depends on the days as well.
    UpdateBudgetText();
}

void MarketingCampaign::UpdateBudgetText() {
    const float budget = Lerp(MinBudgetCoefficient, maxBudgetCoefficient_, sliderBudget_.Value());
    // Rounding keeps the budget that is launched equal to the one written. With a limit of 3 and
    // the slider at 0.33, 1.66 becomes 1.7. Channels costing 1000 a day then show 1700 per day,
    // and 27200 for 16 days.
    chosenBudgetCoefficient_ = Round(budget * BudgetSteps) / BudgetSteps;
    const float perDay =
        chosenBudgetCoefficient_ * float(campaigns::SumUsagePricePerDay(marketingStage_.Record()));
    coefficientText_.Set(NumberText(chosenBudgetCoefficient_, 0, 1) + "X");
    budgetOneDayText_.Set(Functions::CutIntValue(ToLong(perDay)));
    budgetAllDayText_.Set(Functions::CutIntValue(ToLong(perDay * float(chosenCountDays_))));
}

void MarketingCampaign::DrawChannels() {
    const logic::Marketing& marketing = marketingStage_.Record();
    for (int index = 0; CampaignChannel * card : campaignButtons_) {
        const logic::AdvertisementType& type = marketingStage_.Channel(index);
        card->Show(type, index);
        card->price.Set(Functions::CutIntValue(type.usagePricePerDay));
        card->button.SetInteractable(type.isImprove);
        card->lockIcon.SetActive(!type.isImprove);
        // The index moves on here, so this must stay the last use of it in the loop.
        card->checkIcon.SetActive(campaigns::IsSelected(marketing, index++));
    }
    const std::size_t selected = marketing.ActiveButtonsIndexList.size();
    selectedText_.Set(std::to_string(selected) + " / " + std::to_string(campaigns::MaxChannels));
    // A launch needs at least one chosen channel.
    buttonLaunchingAd_.SetInteractable(selected > 0);
}

void MarketingCampaign::DrawRunning() {
    running_.DestroyChildren();
    // The newest comes first, so that a launch is seen to have worked.
    for (const logic::Advertisement& campaign : marketingStage_.Record().ActiveAdvertisements) {
        Node& card = running_.Add<Node>(std::to_string(running_.ChildCount()));
        FillRunningCard(card, campaign);
        card.SetSiblingIndex(0);
    }
}

} // namespace corvane::ui
