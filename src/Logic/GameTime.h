// The game clock: it turns unpaused frame time into days, moves the company's calendar and times its saves.
#pragma once

#include "Engine/Event.h"
#include "Engine/Routine.h"

namespace corvane::logic {

class Profile;

/// A week has 7 days, a month 4 weeks and a year 12 months.
class GameTime : public Tracked {
public:
    /// `weekDuration` is in seconds at speed 1; `boostRatio` applies while the double speed is on.
    GameTime(float timeSpeed, float boostRatio, float weekDuration);
    GameTime(const GameTime&) = delete;

    /// Binds a company and restarts its month at week 0. Days pass only once the clock is unpaused.
    void StartTime(std::shared_ptr<Profile> profile);
    void StopTime();
    void ContinueTime() { PauseTime(false); }
    void PauseTime(bool status);
    bool CheckTimeStatus() const { return timeStatus_; }
    void BoostTime(bool status) { boostStatus_ = status; }
    bool CheckBoostStatus() const { return boostStatus_; }

    /// One calendar step, with its events and at most one save.
    void AdvanceDay();

    /// Writes the bound company to its slot: at once, or at the end of the calendar step that is under way.
    void Save();
    /// From a handler of a calendar step, asks for a save at its end. At other times it has no effect.
    void RequestDaySave() { daySaveRequested_ = true; }
    /// Runs `change`, and turns the saves that it asks for into one at its end, so none holds half of it.
    void HoldSavesDuring(const std::function<void()>& change);

    /// While this says so, nothing resumes the clock.
    std::function<bool()> isHeld = [] { return false; };

    // Each carries the new value. The largest unit that ended is announced first, the day last.
    Event<int> OnDayEndedEvent;
    Event<int> OnWeekEndedEvent;
    Event<int> OnMonthEndedEvent;
    Event<int> OnYearEndedEvent;
    Event<const Profile&> SetTimeEvent;
    /// True when the clock was paused or stopped.
    Event<bool> PauseTimeEvent;

private:
    Routine TimeRoutine();
    void EndDay(Profile& profile);
    void EndWeek(Profile& profile);
    void EndMonth(Profile& profile);

    const float timeSpeed_;
    const float boostRatio_;
    const float weekDuration_;
    std::shared_ptr<Profile> profile_;
    RoutineHandle coroutine_;
    float time_ = 0;
    bool timeStatus_ = false;
    bool boostStatus_ = false;
    bool holdingSaves_ = false;
    bool daySaveRequested_ = false;
};

} // namespace corvane::logic
