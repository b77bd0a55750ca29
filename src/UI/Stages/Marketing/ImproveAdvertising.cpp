/*
 * Draws the page that sells channel studies and the two ladders of campaign limits. A press
 * changes the record or the page's own level, redraws, and raises events, through which listeners
 * take the payment. Prices go through the hub's Offer, so a button is blocked or freed against the
 * balances the hub last received.
 */
#include "UI/Stages/Marketing/ImproveAdvertising.h"

#include "Logic/Dynamic/Marketing.h"
#include "UI/Stages/Marketing/MarketingCampaign.h"
#include "UI/Stages/Marketing/MarketingStage.h"

namespace corvane::ui {

namespace {

// These are channel indexes, and OnStart skips one that lies beyond the record's channels.
constexpr int FreeChannels[] = {0, 1, 11};

} // namespace

ImproveAdvertising::ImproveAdvertising(MarketingStage& hub) : marketingStage_(hub) {
    days_.buy.button.Clicked.Add(*this, &ImproveAdvertising::IncreaseMaxDaysLevel);
    budget_.buy.button.Clicked.Add(*this, &ImproveAdvertising::IncreaseMaxBudgetLevel);
    LeadToShopWhenBlocked(days_.buy, OpenShopEvent);
    LeadToShopWhenBlocked(budget_.buy, OpenShopEvent);
}

// Reads the two level fields as they stand and does not copy them from the record, so they must be
// set before this call.
void ImproveAdvertising::SetupMarketing() {
    channels_.DestroyChildren();
    // The pointers go together with the cards they point to. They are refilled in channel order,
    // which DrawChannels relies on.
    advertisementButtons_.clear();
    for (int index = 0; index < marketingStage_.ChannelCount(); ++index) {
        StudyChannel& card = channels_.Add<StudyChannel>(std::to_string(index));
        card.buy.button.Clicked += [this, index] { OnImproveAdvertisementButtonClick(index); };
        LeadToShopWhenBlocked(card.buy, OpenShopEvent);
        advertisementButtons_.push_back(&card);
    }
    CheckCurrentValue();
}

// Takes the same path as a press, so PayForImprovements is raised for these channels too. The
// isImprove check keeps a later start from repeating it.
void ImproveAdvertising::OnStart() {
    for (const int index : FreeChannels)
        if (index < marketingStage_.ChannelCount() && !marketingStage_.Channel(index).isImprove)
            OnImproveAdvertisementButtonClick(index);
}

void ImproveAdvertising::OnImproveAdvertisementButtonClick(int index) {
    // The mark comes first, because both this page and the campaign page draw from it.
    marketingStage_.Channel(index).isImprove = true;
    DrawChannels();
    marketingStage_.marketingCampaign.DoActiveAdvertisementButton(index);
    PayForImprovements(index);
}

void ImproveAdvertising::IncreaseMaxDaysLevel() {
    if (CurrentMaxDayLevel >= std::ssize(marketingStage_.Record().MaxDayLevels))
        return;
    ++CurrentMaxDayLevel;
    UpgradeMaxDaysEvent(CurrentMaxDayLevel);
    OnDayLevelIncreased(CurrentMaxDayLevel);
    ChangeMaxDaysBudgetButtonsTexts();
}

void ImproveAdvertising::IncreaseMaxBudgetLevel() {
    if (CurrentMaxBudgetLevel >= std::ssize(marketingStage_.Record().MaxBudgetLevels))
        return;
    // Sends the old level, which is the row just bought: going from level 1 to 2 sends 1, and the
    // second row applies. The days event sends the new level instead, and its listener subtracts
    // 1.
    UpgradeMaxBudgetEvent(CurrentMaxBudgetLevel);
    OnBudgetLevelIncreased(++CurrentMaxBudgetLevel);
    ChangeMaxDaysBudgetButtonsTexts();
}

void ImproveAdvertising::CheckCurrentValue() {
    ChangeMaxDaysBudgetButtonsTexts();
    DrawChannels();
}

template <class Row>
void ImproveAdvertising::DrawLadder(UpgradeLadder& ladder, const std::vector<Row>& rows, int level) {
    // Level 2 of 5 rows fills the bar to 0.4, and level 5 fills it and ends the offers.
    ladder.bar.Set(float(level) / float(rows.size()));
    if (level >= std::ssize(rows))
        return ladder.buy.MaxValue();
    const Row& next = rows[std::size_t(level)];
    marketingStage_.Offer(ladder.buy, next.costUpgradeInMoney, next.costUpgradeInEnhance);
}

void ImproveAdvertising::ChangeMaxDaysBudgetButtonsTexts() {
    const auto& dayRows = marketingStage_.Record().MaxDayLevels;
    const auto& budgetRows = marketingStage_.Record().MaxBudgetLevels;
    days_.value.Set(std::to_string(dayRows.at(std::size_t(CurrentMaxDayLevel - 1)).maxDays));
    budget_.value.Set(
        std::to_string(budgetRows.at(std::size_t(CurrentMaxBudgetLevel - 1)).maxBudgetCoefficient) + "X");
    DrawLadder(days_, dayRows, CurrentMaxDayLevel);
    DrawLadder(budget_, budgetRows, CurrentMaxBudgetLevel);
}

void ImproveAdvertising::DrawChannels() {
    for (int index = 0; StudyChannel * card : advertisementButtons_) {
        const logic::AdvertisementType& type = marketingStage_.Channel(index);
        card->Show(type, index++);
        card->studied.SetActive(type.isImprove);
        card->buy.SetActive(!type.isImprove);
        marketingStage_.Offer(card->buy, type.moneyForImprove, type.enhanceForImprove);
    }
}

} // namespace corvane::ui
