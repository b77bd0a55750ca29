/*
 * Drives the game clock day by day or by frames and checks which calendar events it raises, in
 * what order, and when the save slot is written. A step first moves the company's date, then
 * announces the units that ended from the largest to the smallest, and saves last. TraceCalendar
 * records both kinds of event in one list, so that their order can be compared as a whole. Saves()
 * counts the writes.
 */
#include "support/RunningCompany.h"

#include <gmock/gmock.h>

namespace corvane::logic {

using testing::ElementsAre;

class GameTimeTest : public testing::Test, public test::RunningCompany {
protected:
    // The tests set the date before they call TraceCalendar, so the trace holds nothing but the
    // clock's own steps.
    void SetDate(int day, int week, int month, int year) {
        Company().SetCurrentDay(day);
        Company().SetCurrentWeek(week);
        Company().SetCurrentMonth(month);
        Company().SetCurrentYear(year);
    }

    /// Notes each calendar event, and fails if the slot was written before it.
    void TraceCalendar() {
        // The count is taken once, when tracing starts, so earlier writes do not matter.
        const auto note = [this, saves = Saves()](std::string text) {
            trace.push_back(text);
            EXPECT_EQ(Saves(), saves) << text;
        };
        // The company's events leave a bare word and the clock's a word with its number, which
        // keeps the two sources apart in the trace.
        Company().OnDayChangesEvent += [=] { note("day"); };
        Company().OnWeekChangesEvent += [=] { note("week"); };
        Company().OnMonthChangesEvent += [=] { note("month"); };
        Company().OnYearChangesEvent += [=] { note("year"); };
        logic->PaySalaryWorkersEvent += [=](std::int64_t) { note("salaries"); };
        clock.OnDayEndedEvent += [=](int day) { note("day " + std::to_string(day)); };
        clock.OnWeekEndedEvent += [=](int week) { note("week " + std::to_string(week)); };
        clock.OnMonthEndedEvent += [=](int month) { note("month " + std::to_string(month)); };
        clock.OnYearEndedEvent += [=](int year) { note("year " + std::to_string(year)); };
    }

    GameTime& clock = logic->gameTime;
    std::vector<std::string> trace;
};

TEST_F(GameTimeTest, AYearEndsInAFixedOrderAndIsThenSaved) {
    // The last day of the year: days run from 0 to 6, weeks from 0 to 3 and months from 1 to 12.
    SetDate(6, 3, 12, 2015);
    TraceCalendar();
    clock.AdvanceDay();
    EXPECT_THAT(trace, ElementsAre("day", "week", "salaries", "month", "year", "year 2016", "month 1",
                                   "week 0", "day 0"));
    EXPECT_EQ(Saves(), 1);
}

TEST_F(GameTimeTest, OnlyTheUnitsThatEndedAreAnnounced) {
    SetDate(5, 1, 4, 2015);
    TraceCalendar();
    Days(2);
    EXPECT_THAT(trace, ElementsAre("day", "day 6", "day", "week", "week 2", "day 0"));
    // The first of the two days wrote nothing, or the notes of the second would have failed. The
    // one save belongs to the end of the week.
    EXPECT_EQ(Saves(), 1);
}

TEST_F(GameTimeTest, TheSavesOfOneStepBecomeOneAtItsEnd) {
    clock.RequestDaySave();
    clock.AdvanceDay();
    EXPECT_EQ(Saves(), 0) << "a request between two steps is dropped";

    // Both requests are made before the money changes, yet the reloaded slot holds 77, so the
    // write waits for the end of the step.
    clock.OnDayEndedEvent += [&](int) {
        clock.Save();
        clock.Save();
        logic->SetMoneyPoints(77);
    };
    clock.AdvanceDay();
    EXPECT_EQ(Saves(), 1);
    Reload();
    EXPECT_EQ(logic->MoneyPoints(), 77);
}

TEST_F(GameTimeTest, LeavingTheCompanyDuringAStepSkipsItsSave) {
    SetDate(6, 0, 1, 2010);
    clock.OnWeekEndedEvent.Add(clock, &GameTime::StopTime);
    clock.AdvanceDay();
    // A direct request after the stop writes nothing either.
    clock.Save();
    EXPECT_EQ(Saves(), 0);
}

TEST_F(GameTimeTest, DaysFollowUnpausedFrameTimeAndDropTheExcess) {
    int days = 0;
    clock.OnDayEndedEvent += [&](int) { ++days; };
    const auto daysIn = [&](int frames) {
        for (days = 0; frames > 0; --frames)
            runtime->Tick(0.25f);
        return days;
    };
    EXPECT_EQ(daysIn(60), 0);
    clock.ContinueTime();
    // Five frames last 1.25 s and the 0.11 s left over is dropped, giving 60 / 5 = 12 days.
    // Carrying it over would give 13.
    EXPECT_EQ(daysIn(60), 12) << "a day of 1.14 s takes five such frames";
    clock.BoostTime(true);
    // Boosted, a day takes three frames.
    EXPECT_EQ(daysIn(60), 20);
    clock.StopTime();
    clock.ContinueTime();
    // ContinueTime does not undo StopTime: the clock stays still.
    EXPECT_EQ(daysIn(60), 0);
}

TEST_F(GameTimeTest, ALoadRestartsTheWeekOnly) {
    SetDate(4, 2, 5, 2013);
    SaveAndReload();
    EXPECT_EQ(std::tuple(Company().CurrentDay(), Company().CurrentWeek(), Company().CurrentMonth()),
              std::tuple(4, 0, 5));
}

} // namespace corvane::logic
