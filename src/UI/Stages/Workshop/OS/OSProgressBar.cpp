/*
 * Shows the chosen system's technology points as a bar and an invented user count on each option.
 * Enabling it draws new counts, caches them and refreshes texts and bar; later switch changes
 * update the bar alone.
 */
#include "UI/Stages/Workshop/OS/OSProgressBar.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/CorvaneLogic.h"
#include "Services/Functions.h"
#include "Services/LocalizationManager.h"

#include <algorithm>

namespace corvane::ui {

namespace {

float TechnologyPoints(int type) {
    // The company's own system takes its points from the game logic, so it must be caught before
    // the table lookup, where `at` throws for an unknown type.
    if (type == data::OwnOpSystemType)
        return logic::CorvaneLogic::OwnOSPoints();
    return data::CorvaneData::handler->smartphone.technologyPoints.opSystemType.at(std::size_t(type));
}

} // namespace

OSProgressBar::OSProgressBar(SwitchParameters& osSwitch) : osSwitch_(osSwitch) {
    for (int type = 0; type < osSwitch.Count(); ++type)
        usersTexts_.push_back(&osSwitch.Part(type).Add<Text>("users"));
    osSwitch.ValueChangedActionEvent.Add(*this, &OSProgressBar::CheckProgressBar);
}

// The counts are kept so that UpdateAllUsersTexts can rewrite the texts without changing the
// numbers.
void OSProgressBar::OnEnable() {
    cachedDisplayedValues_.clear();
    for (int type = 0; type < osSwitch_.Count(); ++type)
        cachedDisplayedValues_.push_back(GenerateRandomForIndex(type));
    UpdateAllUsersTexts();
    CheckProgressBar();
}

float OSProgressBar::GenerateRandomForIndex(int index, float range) {
    const float points = TechnologyPoints(index);
    // For 12.5 points the draw lies between 9.5 and 15.5, and 11.23 becomes 11.2. The lower limit
    // keeps weak systems above zero.
    return Round(Rng().Range(std::max(points - range, 0.1f), points + range) * 10) / 10;
}

std::string OSProgressBar::GetUsersWordByLanguage(int language) {
    // Any language number outside the known range falls back to 0.
    const bool known = language > 0 && language < LocalizationManager::TotalLanguages;
    return LocalizationManager::GetTranslate("workshop_users", known ? language : 0);
}

std::string OSProgressBar::UsersText(float millions) {
    return Functions::WithDecimalSeparator(NumberText(millions, 1, 1)) + "М " +
           GetUsersWordByLanguage(LocalizationManager::SelectedLanguage());
}

void OSProgressBar::UpdateAllUsersTexts() {
    for (std::size_t type = 0; type < cachedDisplayedValues_.size(); ++type)
        usersTexts_[type]->Set(UsersText(cachedDisplayedValues_[type]));
}

void OSProgressBar::CheckProgressBar() {
    // 18 points fill half the bar, and 36 or more fill it completely.
    SetPercent(Clamp01(TechnologyPoints(osSwitch_.Current()) / MaxOSValue) * 100);
}

} // namespace corvane::ui
