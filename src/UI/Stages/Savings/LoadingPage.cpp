/*
 * Fills the cards of the save slots and puts the question before a deletion. It deletes nothing
 * itself: SavingsStage listens to the confirming button.
 */
#include "UI/Stages/Savings/LoadingPage.h"

#include "Engine/Numbers.h"
#include "Logic/Dynamic/Profile.h"
#include "Logic/Savings.h"
#include "Services/Functions.h"

namespace corvane::ui {

// The same index names a card here and a slot in the savings, so the build stops if the counts
// differ.
static_assert(LoadingPage::SlotCount == logic::Savings::SlotCount);

void Filled::Setup(const std::string& companyName, const Sprite& companyIcon, int month, int year,
                   std::int64_t money, float followers, float enhancePoints) {
    textCompanyName.Set(companyName);
    imageCompanyIcon.Set(companyIcon);
    textMonth.Set(Functions::ToBinaryStroke(month));
    textYear.Set(std::to_string(year));
    textMoneyValue.Set(Functions::CutIntValue(money));
    textFollowersValue.Set(Functions::CutIntValue(ToLong(followers)));
    textEnhancePointsValue.Set(Functions::CutIntValue(ToLong(enhancePoints)));
}

LoadingPage::LoadingPage() {
    warning.AddCloseButton("cancel");
    // Cards are added in index order, which is what lets Slot find them by position.
    for (int index = 0; index < SlotCount; ++index)
        slots_.push_back(&Add<SlotCard>(std::to_string(index)));
}

// The profile is read only when `exist` is true, so an empty slot may pass null. An icon index
// outside the list makes `at` throw.
void LoadingPage::SetupProfile(bool exist, int index, const logic::Profile* profile,
                               const std::vector<Sprite>& companyIcons) {
    SlotCard& slot = Slot(index);
    slot.empty.SetActive(!exist);
    // Clears the mark of an earlier check, so ShowUnreadable has to come after this call.
    slot.unreadable.SetActive(false);
    slot.filled.SetActive(exist);
    if (exist)
        slot.filled.Setup(profile->companyName, companyIcons.at(std::size_t(profile->companyIcon)),
                          profile->CurrentMonth(), profile->CurrentYear(), profile->moneyPoints,
                          profile->followersPoints, profile->enhancePoints);
}

// The company's name is taken from the card, so the slot must have been filled first.
void LoadingPage::AskToDelete(int index) {
    question_.Localize("savings_delete_message", {Slot(index).filled.textCompanyName.Value()});
    warning.Activity(true);
}

} // namespace corvane::ui
