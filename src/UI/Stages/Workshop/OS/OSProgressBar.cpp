#include "UI/Stages/Workshop/OS/OSProgressBar.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"

namespace corvane::ui {

namespace {

constexpr Translations UsersWord{{"users", "usuarios", "utenti", "usuários", "Nutzer", "utilisateurs",
                                  "gebruikers", "użytkowników", "пользователей", "kullanıcılar", "用户",
                                  "ユーザー", "사용자", "pengguna"}};

float TechnologyPoints(int type) {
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

void OSProgressBar::OnEnable() {
    cachedDisplayedValues_.clear();
    for (int type = 0; type < osSwitch_.Count(); ++type)
        cachedDisplayedValues_.push_back(GenerateRandomForIndex(type));
    UpdateAllUsersTexts();
    CheckProgressBar();
}

float OSProgressBar::GenerateRandomForIndex(int index) {
    const float points = TechnologyPoints(index);
    return Round(Rng().Range(std::max(points - RandomRange, 0.1f), points + RandomRange) * 10) / 10;
}

std::string OSProgressBar::GetUsersWordByLanguage(int language) {
    return UsersWord.In(language);
}

void OSProgressBar::UpdateAllUsersTexts() {
    const std::string word = GetUsersWordByLanguage(LocalizationManager::SelectedLanguage());
    for (std::size_t type = 0; type < cachedDisplayedValues_.size(); ++type)
        usersTexts_[type]->Set(NumberText(cachedDisplayedValues_[type], 1, 1) + "М " + word);
}

void OSProgressBar::CheckProgressBar() {
    SetPercent(Clamp01(TechnologyPoints(osSwitch_.Current()) / MaxOSValue) * 100);
}

} // namespace corvane::ui
