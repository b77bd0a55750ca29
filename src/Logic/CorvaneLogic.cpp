/*
 * Starts play on the current profile and keeps its three currencies. StartGame resumes production
 * and sales, announces the currencies, starts the clock and ties the payroll to the change of
 * month. The currency setters limit the value, store it and then raise the event, so listeners
 * hear what was really kept. StartGame and the currency methods use currentProfile unchecked, so
 * it must be set first.
 */
#include "Logic/CorvaneLogic.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Services/AudioProperties.h"
#include "Services/Routines.h"

#include <algorithm>

namespace corvane::logic {

namespace {

constexpr float SecondsBeforeBreak = 3 * 60 * 60;

} // namespace

CorvaneLogic::CorvaneLogic(float timeSpeed, float boostRatio, float weekDuration)
    : gameTime(timeSpeed, boostRatio, weekDuration) {
    handler = this;
}

CorvaneLogic::~CorvaneLogic() {
    // A newer hub may have taken over the handler by now, and that one must stay.
    if (handler == this)
        handler = nullptr;
}

void CorvaneLogic::StartGame() {
    SetupLogic();
    OnMoneyPointsChangesEvent(MoneyPoints());
    OnFollowersPointsChangesEvent(FollowersPoints());
    OnEnhancePointsChangesEvent(EnhancePoints());
    gameTime.StartTime(currentProfile);
    // Ends the payroll of an earlier StartGame, which may hang on another profile.
    payroll_.Cancel();
    payroll_ = currentProfile->OnMonthChangesEvent.Add(*this, &CorvaneLogic::PaySalary);
}

void CorvaneLogic::SetupLogic() {
    ResumeProduction();
    ResumeSales();
}

void CorvaneLogic::PlayCashSound() {
    if (AudioProperties* audio = data::CorvaneData::handler->audioProperties)
        audio->PlaySound(AudioProperties::cashSound);
}

void CorvaneLogic::StartBreakRoutine() {
    Routines::StartRoutine(BreakInfoRoutine());
}

Routine CorvaneLogic::BreakInfoRoutine() {
    co_await Seconds{SecondsBeforeBreak};
    BreakTimeEvent();
}

void CorvaneLogic::SetMoneyPoints(std::int64_t value) {
    currentProfile->moneyPoints = std::min(value, MaxMoney);
    OnMoneyPointsChangesEvent(MoneyPoints());
}

void CorvaneLogic::AddMoney(std::int64_t amount) {
    SetMoneyPoints(SaturatingAdd(MoneyPoints(), amount));
}

void CorvaneLogic::PayMoney(std::int64_t amount) {
    SetMoneyPoints(SaturatingSubtract(MoneyPoints(), amount));
}

void CorvaneLogic::SetFollowersPoints(float value) {
    // Needs the old count, so it must come before the store.
    followersPointInMonth_ += value - FollowersPoints();
    currentProfile->followersPoints = std::max(0.0f, value);
    OnFollowersPointsChangesEvent(FollowersPoints());
}

void CorvaneLogic::SetEnhancePoints(float value) {
    // Only gains enter the running total: going from 10 to 15 adds 5, and going back to 10 takes
    // nothing off.
    if (value > EnhancePoints())
        currentProfile->enhancePointForAllGame += value - EnhancePoints();
    currentProfile->enhancePoints = std::max(0.0f, value);
    OnEnhancePointsChangesEvent(EnhancePoints());
}

} // namespace corvane::logic
