/*
 * Turns each currency into a whole number that is not a debt, shows it through `CutIntValue` and
 * stores the same number unformatted in the preferences.
 */
#include "UI/Stages/Game/GameCurrencies.h"

#include "Engine/Numbers.h"
#include "Engine/Preferences.h"
#include "Services/Functions.h"

#include <cmath>

namespace corvane::ui {

namespace {

void ShowWholePoints(Text& counter, const std::string& preference, float value) {
    // Infinity has no whole number to convert to, so it shows as 0, as a negative value does.
    const int shown = value < 0 || std::isinf(value) ? 0 : ToInt(value);
    counter.Set(Functions::CutIntValue(shown));
    Prefs().SetLazily(preference, shown);
}

} // namespace

void GameCurrencies::MoneyPoints(std::int64_t value) {
    const std::int64_t shown = std::max<std::int64_t>(0, value);
    moneyPoints.Set(Functions::CutIntValue(shown));
    // As text, the stored sum keeps its full 64-bit range.
    Prefs().SetLazily("LastMoneyPoints", std::to_string(shown));
}

void GameCurrencies::FollowersPoints(float value) {
    ShowWholePoints(followersPoints, "LastFollowersPoints", value);
}

void GameCurrencies::EnhancePoints(float value) {
    ShowWholePoints(enhancePoints, "LastEnhancePoints", value);
}

} // namespace corvane::ui
