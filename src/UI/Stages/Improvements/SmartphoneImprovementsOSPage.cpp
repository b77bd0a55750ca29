#include "UI/Stages/Improvements/SmartphoneImprovementsOSPage.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"

namespace corvane::ui {

void OSImprovementsUsersView::UpdateUsersTexts() {
    const auto& points = data::CorvaneData::handler->smartphone.technologyPoints.opSystemType;
    const std::string word = GetUsersWordByLanguage(LocalizationManager::SelectedLanguage());
    for (std::size_t type = 0; type < usersTexts.size(); ++type) {
        const float base =
            type == data::OwnOpSystemType ? logic::CorvaneLogic::OwnOSPoints() : points.at(type);
        const float millions = Rng().Range(std::max(base - randomRange, 0.1f), base + randomRange);
        usersTexts[type]->SetActive(true);
        usersTexts[type]->Set(NumberText(Round(millions * 10) / 10, 1, 1) + "М " + word);
    }
}

std::string OSImprovementsUsersView::GetUsersWordByLanguage(int language) {
    const bool known = language > 0 && language < LocalizationManager::TotalLanguages;
    return LocalizationManager::GetTranslate("improvements_users", known ? language : 0);
}

SmartphoneImprovementsOSPage::SmartphoneImprovementsOSPage()
    : SmartphoneImprovementsPage("os"),
      usersView(Find("opSystemType")->Add<OSImprovementsUsersView>("users")) {
    constexpr std::array Emblems{"blur_on",       "spa",         "all_out",       "public",
                                 "all_inclusive", "wb_twilight", "rocket_launch", "widgets"};
    for (std::size_t type = 0; ImprovementRow * row : Rows()) {
        row->SetIcon(Emblems.at(type++));
        usersView.usersTexts.push_back(&row->note);
    }
}

void SmartphoneImprovementsOSPage::CheckOwnOSUnlock(const logic::CorvaneLogic& logic,
                                                    logic::Profile& profile) {
    profile.products.switchOpSystemTypeOwnOSOpened =
        logic.currentProfile->lastOSPrototype.savedTechnologyPoints > 0;
    CheckMaxValue(profile);
    CheckCurrentValue(profile.moneyPoints, profile.enhancePoints, profile);
    ChangeTexts(profile);
}

} // namespace corvane::ui
