/*
 * Prints a career as a table with one row for each year that had a release. The releases are first
 * grouped by year; a row then adds up their purchases, takes money, team and office from the last
 * of them, and lists all their scores.
 */
#include "balance/Report.h"

#include "Engine/Numbers.h"
#include "Services/Functions.h"

#include <fmt/core.h>

#include <map>

namespace corvane::balance {

namespace {

/// A phone-only player gets plain scores; the others' are named by family.
std::string Scores(const Career& year) {
    std::string text;
    for (const Milestone& milestone : year) {
        if (milestone.line.workshop != Phones.workshop)
            text += fmt::format(" {}({:.0f}%)", milestone.line.workshop, 100 * milestone.research.unlocked);
        text += fmt::format(" {:.1f}", milestone.score);
    }
    return text;
}

} // namespace

void PrintYears(const Career& career) {
    std::map<int, Career> years;
    for (const Milestone& milestone : career)
        years[milestone.year].push_back(milestone);
    fmt::print("year   money  research  team  skill  office  bought  phone  scores before markup\n");
    // `phone` lives as long as the loop, so a year without a phone release repeats the last known
    // share.
    for (float phone = 0; const auto& [year, milestones] : years) {
        int bought = 0;
        for (const Milestone& milestone : milestones) {
            bought += milestone.research.bought;
            phone = milestone.line.workshop == Phones.workshop ? milestone.research.unlocked : phone;
        }
        const Milestone& last = milestones.back();
        // The phone's share is rounded down, so 99.9 % shows as 99 and not as complete.
        fmt::print("{}  {:>6}  {:>8}  {:>4}  {:>5.0f}  {:>6}  {:>6}  {:>4}% {}\n", year,
                   Functions::CutIntValue(last.money), ToLong(last.researchEarned), last.team, last.skill,
                   last.office, bought, FloorToInt(100 * phone), Scores(milestones));
    }
}

} // namespace corvane::balance
