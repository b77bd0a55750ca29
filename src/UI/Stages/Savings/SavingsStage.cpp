/*
 * Leads from the save slots to resuming, deleting or founding a company, and reports each choice
 * as an event. The empty and delete buttons store their slot's index, and CreateCompany or
 * DeleteProfile later acts on it. Showing the stage returns to the slot list and raises
 * DoCheckProfileEvent for each slot, so that a listener can fill the cards.
 */
#include "UI/Stages/Savings/SavingsStage.h"

#include "Engine/Preferences.h"
#include "Engine/Strings.h"
#include "UI/Stages/Savings/BlacklistNameChecker.h"

namespace corvane::ui {

namespace {

/// The stand-ins are saved and sent to the rating server, so they are the same in every language.
std::string AcceptedName(const std::string& typed, const char* blank) {
    // Trimming serves this test alone: an accepted name keeps its outer spaces.
    if (Trim(typed).empty())
        return blank;
    return BlacklistNameChecker::IsBlacklisted(typed) ? "Censored" : typed;
}

} // namespace

SavingsStage::SavingsStage() {
    for (int index = 0; index < LoadingPage::SlotCount; ++index)
        LinkSlot(index);
    loading.confirmDeletion.Clicked.Add(*this, &SavingsStage::DeleteProfile);
    creation.create.Clicked.Add(*this, &SavingsStage::CreateCompany);
}

void SavingsStage::LinkSlot(int index) {
    SlotCard& slot = loading.Slot(index);
    // Both buttons open a further step that works on the current slot, so the index is noted here.
    // Resuming acts at once and passes its own.
    for (Button* button : {&slot.empty, &slot.filled.remove})
        button->Clicked += [this, index] { SetCurrentProfileIndex(index); };
    slot.empty.Clicked.Add(*this, &SavingsStage::ToCreationCompany);
    slot.filled.remove.Clicked += [this, index] { loading.AskToDelete(index); };
    slot.filled.resume.Clicked += [this, index] { ContinueProfile(index); };
}

void SavingsStage::Activity(bool status) {
    StageBase::Activity(status);
    if (!status)
        return;
    ShowPage(loading);
    for (int index = 0; index < LoadingPage::SlotCount; ++index)
        DoCheckProfileEvent(index);
}

bool SavingsStage::StepBack() {
    // Read before ShowPage hides the creation page. The result is false when the slot list was
    // already showing, as there was no page to leave.
    const bool creating = creation.ActiveSelf();
    ShowPage(loading);
    return creating;
}

void SavingsStage::ToCreationCompany() {
    ShowPage(creation);
}

// Both pages are set by comparing addresses, so showing one hides the other.
void SavingsStage::ShowPage(const StageBase& page) {
    loading.Activity(&page == &loading);
    creation.Activity(&page == &creation);
}

void SavingsStage::CreateCompany() {
    OnCompanyCreatedActionEvent(currentProfileIndex_, AcceptedName(creation.playerName.Current(), "Name"),
                                creation.playerIcon.Current(),
                                AcceptedName(creation.companyName.Current(), "Company name"),
                                creation.companyIcon.Current());
}

void SavingsStage::DeleteProfile() {
    // The wipe comes before the event, so preferences that a listener writes in answer to it are
    // kept.
    DeleteAllKeys();
    OnDeleteProfileEvent(currentProfileIndex_);
}

void SavingsStage::DeleteAllKeys() {
    // Each number is the default for its key and is then overwritten with the stored value. A key
    // that was never stored is therefore written with its default: "IsLanguageSet" comes out as
    // -1.
    std::map<std::string, int> numbers{{"LanguageValue", 0},
                                       {"IsLanguageSet", -1},
                                       {"IsLanguageSet_v2", 0},
                                       {"avatarId", 0},
                                       {"rate_app_done", 0}};
    const std::string company = Prefs().GetString("company");
    for (auto& [key, value] : numbers)
        value = Prefs().GetInt(key, value);
    // Whatever is to survive must have been read by now; a new lasting preference has to join the
    // values above.
    Prefs().DeleteAll();
    for (const auto& [key, value] : numbers)
        Prefs().SetInt(key, value);
    Prefs().SetString("company", company);
    Prefs().Flush();
}

} // namespace corvane::ui
