/*
 * Gives each operating system's row an icon and lends the row's note to a view that writes the
 * users figures into it. It also opens or closes the own system and then redraws the page.
 */
#include "UI/Stages/Improvements/SmartphoneImprovementsOSPage.h"

#include "Logic/CorvaneLogic.h"
#include "UI/Stages/Workshop/OS/OSProgressBar.h"

namespace corvane::ui {

void OSImprovementsUsersView::UpdateUsersTexts() {
    for (int type = 0; Text * text : usersTexts) {
        text->SetActive(true);
        text->Set(OSProgressBar::UsersText(OSProgressBar::GenerateRandomForIndex(type++, randomRange)));
    }
}

SmartphoneImprovementsOSPage::SmartphoneImprovementsOSPage()
    : SmartphoneImprovementsPage("os"),
      usersView(Find("opSystemType")->Add<OSImprovementsUsersView>("users")) {
    constexpr std::array Emblems{"blur_on",       "spa",         "all_out",       "public",
                                 "all_inclusive", "wb_twilight", "rocket_launch", "widgets"};
    // Icons and notes are matched to the rows by order alone. There are eight icons, so a ninth
    // row would make `at` throw.
    for (std::size_t type = 0; ImprovementRow * row : Rows()) {
        row->SetIcon(Emblems.at(type++));
        usersView.usersTexts.push_back(&row->note);
    }
}

void SmartphoneImprovementsOSPage::CheckOwnOSUnlock(const logic::CorvaneLogic& logic,
                                                    logic::Profile& profile) {
    // Written before the three refreshes, so that they draw the new state.
    profile.products.switchOpSystemTypeOwnOSOpened =
        logic.currentProfile->lastOSPrototype.savedTechnologyPoints > 0;
    CheckMaxValue(profile);
    CheckCurrentValue(profile.moneyPoints, profile.enhancePoints, profile);
    ChangeTexts(profile);
}

} // namespace corvane::ui
