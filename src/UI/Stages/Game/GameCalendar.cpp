/*
 * Fills the three date widgets, all at once from a profile in `StartTime` or singly through the
 * setters.
 */
#include "UI/Stages/Game/GameCalendar.h"

#include "Logic/Dynamic/Profile.h"
#include "Services/Functions.h"

namespace corvane::ui {

void GameCalendar::StartTime(const logic::Profile& profile) {
    SetWeek(profile.CurrentWeek());
    SetMonth(profile.CurrentMonth());
    SetYear(profile.CurrentYear());
}

void GameCalendar::SetWeek(int week) {
    // Week 0 gives 0 and week 3 gives 270, in degrees.
    rectWeek.Set(float(week * 90));
}

void GameCalendar::SetMonth(int month) {
    textMonth.Set(Functions::ToBinaryStroke(month));
}

void GameCalendar::SetYear(int year) {
    textYear.Set(std::to_string(year));
}

} // namespace corvane::ui
