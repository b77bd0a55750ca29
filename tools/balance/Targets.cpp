/*
 * Plays seeded companies and holds their results against fixed limits, with one printed line for
 * each target. A single `Verdict` goes through the checks and gathers the outcome, so a miss does
 * not stop those that follow. One steady career serves several checks, while the debuts and the
 * idle player are played on their own.
 */
#include "balance/Report.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvane::balance {

namespace {

constexpr int LastEarlyYear = 2014;
constexpr int IdleFallsBy = 2018;
constexpr int EarliestCompletion = 2025;
constexpr int LatestCompletion = 2035;

class Verdict {
public:
    void Expect(bool met, const std::string& target, const std::string& measured) {
        fmt::print("{:6} {}: {}\n", met ? "ok" : "MISSED", target, measured);
        allMet_ = allMet_ && met;
    }

    void ExpectScores(const std::string& what, float lowest, float highest, float from, float to) {
        // Both limits are inclusive and are compared before rounding: 9.504 misses a limit of 9.5,
        // although it prints as 9.50.
        Expect(lowest >= from && highest <= to, fmt::format("{} {} to {}", what, from, to),
               fmt::format("{:.2f} to {:.2f}", lowest, highest));
    }

    bool AllMet() const { return allMet_; }

private:
    bool allMet_ = true;
};

/// The phone's comes first.
std::vector<Debut> CheckDebuts(Verdict& verdict, std::uint64_t seed) {
    std::vector<Debut> debuts;
    for (const Line& line : Lines) {
        // The reference is used only within this turn, since the next `emplace_back` may move the
        // elements.
        const Debut& debut = debuts.emplace_back(PlayDebut(line, seed));
        // A yield of 1 is break-even and fails; 1.25 prints as +25 %.
        verdict.Expect(debut.yield > 1, fmt::format("the starting {} makes a profit", line.workshop),
                       fmt::format("{:+.0f} % at a score of {:.1f}", 100 * (debut.yield - 1), debut.score));
    }
    return debuts;
}

void CheckDrip(Verdict& verdict, const Career& career) {
    const auto dry = std::ranges::count_if(career, [](const Milestone& milestone) {
        return milestone.year <= LastEarlyYear && !milestone.research.couldAfford;
    });
    verdict.Expect(dry == 0, "an improvement is affordable after each release of the first five years",
                   fmt::format("{} without", dry));
}

void CheckCompletion(Verdict& verdict, const Career& career) {
    const auto complete = std::ranges::find_if(
        career, [](const Milestone& milestone) { return milestone.research.unlocked >= 1; });
    // 0 stands for "never". It lies under the earliest year, so it also fails the range.
    const int year = complete == career.end() ? 0 : complete->year;
    verdict.Expect(year >= EarliestCompletion && year <= LatestCompletion,
                   fmt::format("the phone's improvements are complete in {} to {}", EarliestCompletion,
                               LatestCompletion),
                   year ? std::to_string(year) : "never");
}

void CheckIdle(Verdict& verdict, const Career& career) {
    // Searches from the latest release back to the last one that still scored 4 or more.
    const auto lastGood = std::ranges::find_if(
        career.rbegin(), career.rend(), [](const Milestone& milestone) { return milestone.score >= 4; });
    // If that is the very last release, the player has not fallen; an earlier dip with a recovery
    // does not count.
    const bool fell = lastGood != career.rbegin();
    // `base()` points one release later than the reverse iterator, at the start of the final low
    // run. For scores of 5, 3, 4.5, 3.8 and 3.5 it gives the year of the 3.8.
    verdict.Expect(fell, "a player who never researches falls under 4",
                   fell ? fmt::format("from {}", lastGood.base()->year) : "never");
}

} // namespace

bool CheckTargets(std::uint64_t seed, int lastYear) {
    Verdict verdict;
    const std::vector<Debut> debuts = CheckDebuts(verdict, seed);
    const Career steady = PlayCareer(Strategy::Named("steady"), seed, lastYear);
    verdict.ExpectScores("the first phone, from untouched to the best, scores", debuts.front().score,
                         steady.front().score, 5, 7.5f);
    CheckDrip(verdict, steady);
    // Like `front()` above, this needs a career with at least one release.
    const auto [lowest, highest] = std::ranges::minmax(steady, {}, &Milestone::score);
    verdict.ExpectScores("a steady player scores", lowest.score, highest.score, 6, 9.5f);
    // A shorter run could end before a completion that is still in time, so the target is left
    // out.
    if (lastYear >= LatestCompletion)
        CheckCompletion(verdict, steady);
    CheckIdle(verdict, PlayCareer(Strategy::Named("idle"), seed, std::min(lastYear, IdleFallsBy)));
    return verdict.AllMet();
}

} // namespace corvane::balance
