/*
 * Turns frame time into days and carries each finished day through week, month and year as nested
 * calls. The new date is complete before the first of the four end events is raised, so a handler
 * of any of them reads a consistent calendar. The whole step runs under a save hold, which gathers
 * the requests made on the way into one write after the last event.
 */
#include "Logic/GameTime.h"

#include "Engine/Time.h"
#include "Logic/Dynamic/Profile.h"
#include "Logic/Savings.h"
#include "Services/Routines.h"

namespace corvane::logic {

namespace {

constexpr int DaysInWeek = 7;
constexpr int WeeksInMonth = 4;
constexpr int MonthsInYear = 12;

} // namespace

GameTime::GameTime(float timeSpeed, float boostRatio, float weekDuration)
    : timeSpeed_(timeSpeed), boostRatio_(boostRatio), weekDuration_(weekDuration) {
    // Clearing first removes what was registered before, so a save request reaches this clock
    // only.
    SaveLogic::saveLogic.Clear();
    SaveLogic::saveLogic.Add(*this, &GameTime::Save);
}

void GameTime::StartTime(std::shared_ptr<Profile> profile) {
    profile_ = profile;
    time_ = 0;
    profile->SetCurrentWeek(0);
    // The old routine has to end first, or two of them would add to the same `time_`.
    coroutine_.Stop();
    coroutine_ = Routines::StartRoutine(TimeRoutine());
    SetTimeEvent(*profile);
}

void GameTime::StopTime() {
    // Pausing comes while the company is still bound, so a handler of the pause event can still
    // save it.
    PauseTime(true);
    coroutine_.Stop();
    profile_ = nullptr;
}

void GameTime::PauseTime(bool status) {
    // A request to resume while `isHeld` says yes leaves the clock paused, and is announced as a
    // pause.
    timeStatus_ = !status && !isHeld();
    PauseTimeEvent(!timeStatus_);
}

Routine GameTime::TimeRoutine() {
    while (true) {
        co_await NextFrame{};
        if (timeStatus_)
            time_ += timeSpeed_ * (boostStatus_ ? boostRatio_ : 1) * Time::DeltaTime();
        // The excess is dropped, so a slow frame never brings two days at once.
        if (time_ > weekDuration_ / DaysInWeek) {
            time_ = 0;
            AdvanceDay();
        }
    }
}

void GameTime::AdvanceDay() {
    // The copy keeps the company alive if a handler stops the clock.
    if (const auto profile = profile_)
        HoldSavesDuring([&] { EndDay(*profile); });
}

void GameTime::EndDay(Profile& profile) {
    const bool weekEnds = profile.CurrentDay() >= DaysInWeek - 1;
    profile.SetCurrentDay(weekEnds ? 0 : profile.CurrentDay() + 1);
    if (weekEnds)
        EndWeek(profile);
    OnDayEndedEvent(profile.CurrentDay());
}

void GameTime::EndWeek(Profile& profile) {
    // This only sets the flag. The write follows once the month, week and day handlers have run.
    RequestDaySave();
    const bool monthEnds = profile.CurrentWeek() >= WeeksInMonth - 1;
    profile.SetCurrentWeek(monthEnds ? 0 : profile.CurrentWeek() + 1);
    if (monthEnds)
        EndMonth(profile);
    OnWeekEndedEvent(profile.CurrentWeek());
}

void GameTime::EndMonth(Profile& profile) {
    // Months run from 1 to 12, while days and weeks count from 0, so there is no minus one here.
    const bool yearEnds = profile.CurrentMonth() >= MonthsInYear;
    profile.SetCurrentMonth(yearEnds ? 1 : profile.CurrentMonth() + 1);
    if (yearEnds) {
        profile.SetCurrentYear(profile.CurrentYear() + 1);
        OnYearEndedEvent(profile.CurrentYear());
    }
    OnMonthEndedEvent(profile.CurrentMonth());
}

void GameTime::Save() {
    if (holdingSaves_)
        RequestDaySave();
    else if (profile_)
        Savings::SaveGame(profile_->index, *profile_);
}

void GameTime::HoldSavesDuring(const std::function<void()>& change) {
    // A nested call just runs its change, and the outermost one does the saving.
    if (holdingSaves_)
        return change();
    // Kept for the comparison below: if a handler stops the clock or binds another company, the
    // pending save is dropped.
    const auto profile = profile_;
    daySaveRequested_ = false;
    holdingSaves_ = true;
    change();
    // This must be cleared before `Save`, which would otherwise only set the request again.
    holdingSaves_ = false;
    if (daySaveRequested_ && profile == profile_)
        Save();
}

} // namespace corvane::logic
