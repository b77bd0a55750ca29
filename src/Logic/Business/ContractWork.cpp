/*
 * Draws contract offers of rising size and carries an accepted contract forward one day at a time.
 * WorkDay is the daily step: it sets the pace from the team's skills, fills the counters on the
 * first day, counts the day, reports and judges it, and only then takes off the day's work.
 * DesignPoints and TechnologyPoints stay as they were drawn, while MaxDesign, MaxTechnology and
 * BugsPoints run down.
 */
#include "Logic/Business/ContractWork.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"

#include <algorithm>
#include <cmath>

namespace corvane::logic {

namespace {

constexpr int Tiers = 9;
constexpr int MinDuration = 30;
constexpr int MaxDuration = 90;
constexpr int CoefficientPayment = 3000;
constexpr float CoefficientEnhance = 0.3f;
constexpr float CoefficientFine = 0.33f;
constexpr int CoefficientDuration = 35;

int DrawPoints(int tier) {
    // The bounds passed are 50 and 101 for tier 1, 101 and 201 for tier 2, and 801 and 901 for
    // tier 9, so each tier starts at the upper bound of the one before.
    return Rng().Range(tier == 1 ? 50 : 100 * (tier - 1) + 1, 100 * tier + 1);
}

Contract DrawContract(int tier) {
    Contract contract;
    contract.DesignPoints = DrawPoints(tier);
    contract.TechnologyPoints = DrawPoints(tier);
    contract.Duration = float(Rng().Range(MinDuration, MaxDuration + 1));
    contract.Text = " ";
    const int points = contract.DesignPoints + contract.TechnologyPoints;
    // With 200 points in all, the payment is 600,000, Enhance about 60 and the fine about 198,000.
    contract.Payment = std::int64_t{CoefficientPayment} * points;
    contract.Enhance = ToInt(CoefficientEnhance * float(points));
    contract.Fine = ToInt(CoefficientFine * float(contract.Payment));
    return contract;
}

/// A team without the skill works as if it had one point of it.
float DaysFor(int points, float skill) {
    // 100 points and a skill of 10 take 100 / 10 * 35 * 0.5 = 175 days.
    return float(points) / std::max(skill, 1.0f) * CoefficientDuration * 0.5f;
}

float PerDay(int points, float days) {
    return days > 0 ? float(points) / days : 0;
}

} // namespace

std::vector<Contract> DrawContracts() {
    std::vector<Contract> contracts;
    for (int tier = 1; tier <= Tiers; ++tier)
        contracts.push_back(DrawContract(tier));
    return contracts;
}

void ContractWork::ExecutionTime(float teamDesign, float teamTechnology) {
    designTime_ = DaysFor(contractAccept.DesignPoints, teamDesign);
    technologyTime_ = DaysFor(contractAccept.TechnologyPoints, teamTechnology);
    // The two times add up, as if the work were done in turn. 12.9 days are cut to 12, and 0.4 is
    // raised to 1.
    executionTime = std::max(std::trunc(designTime_ + technologyTime_), 1.0f);
}

ContractDay ContractWork::Standing() const {
    const Contract& contract = contractAccept;
    const bool begun = pastDays > 0;
    return {.progress = Clamp01(float(pastDays) / executionTime),
            .design = PerDay(contract.DesignPoints, designTime_),
            .technology = PerDay(contract.TechnologyPoints, technologyTime_),
            .remainingDesign = begun ? contract.MaxDesign : float(contract.DesignPoints),
            .remainingTechnology = begun ? contract.MaxTechnology : float(contract.TechnologyPoints),
            .bugs = std::max(contract.BugsPoints, 0)};
}

ContractDay ContractWork::WorkDay(float teamDesign, float teamTechnology) {
    ExecutionTime(teamDesign, teamTechnology);
    // Begin derives the bugs from executionTime, so the pace has to be set first.
    if (pastDays == 0)
        Begin();
    // Counted before Standing and Judge, so that both include today.
    ++pastDays;
    ContractDay day = Standing();
    // Judged on the morning's bugs: those fixed today count from tomorrow on.
    day.outcome = Judge();
    day.fixedBugs = Rng().Range(2, 5);
    contractAccept.BugsPoints -= day.fixedBugs;
    contractAccept.MaxDesign -= day.design;
    contractAccept.MaxTechnology -= day.technology;
    return day;
}

void ContractWork::Begin() {
    Contract& contract = contractAccept;
    contract.MaxDesign = float(contract.DesignPoints);
    contract.MaxTechnology = float(contract.TechnologyPoints);
    // A contract that is taken again goes on with the bugs that its last run left.
    const std::int64_t size = (std::int64_t(contract.DesignPoints) + contract.TechnologyPoints) / 10;
    // With 300 points and 30 days this gives the root of 30 * 30, so 30 bugs.
    if (contract.BugsPoints == 0)
        contract.BugsPoints = ToInt(std::sqrt(executionTime * float(size)));
}

ContractDay::Outcome ContractWork::Judge() const {
    using enum ContractDay::Outcome;
    // Bugs are fixed no faster by a stronger team, so one that is done early stays on for them.
    if (float(pastDays) >= executionTime && contractAccept.BugsPoints <= 0 &&
        executionTime <= contractAccept.Duration)
        return Fulfilled;
    // Success is tested first, so work completed on the last day still counts. Otherwise, with a
    // Duration of 30, day 29 is Running and day 30 is Failed.
    return float(pastDays) < contractAccept.Duration ? Running : Failed;
}

} // namespace corvane::logic
