// The rules of contracts: the offers that a company gets, and the work on the one that it accepted.
#pragma once

#include "Logic/Dynamic/Contracts.h"

namespace corvane::logic {

/// Nine offers, from the smallest to the largest. A company keeps them for good.
std::vector<Contract> DrawContracts();

/// What a working day has brought. The remaining points and bugs are those of its morning.
struct ContractDay {
    enum class Outcome { Running, Fulfilled, Failed };

    Outcome outcome = Outcome::Running;
    float progress = 0;
    float design = 0;
    float technology = 0;
    float remainingDesign = 0;
    float remainingTechnology = 0;
    int bugs = 0;
    int fixedBugs = 0;
};

/// Works on a copy of the contract.
class ContractWork {
public:
    explicit ContractWork(Contract accepted) : contractAccept(std::move(accepted)) {}

    /// Sets the pace from the team's summed skills.
    void ExecutionTime(float teamDesign, float teamTechnology);
    bool HasPace() const { return designTime_ > 0 && technologyTime_ > 0; }
    /// The pace and the remaining work as they stand.
    ContractDay Standing() const;
    /// The pace follows the team from day to day.
    ContractDay WorkDay(float teamDesign, float teamTechnology);

    Contract contractAccept;
    int pastDays = 0;
    /// In whole days and at least 1, once there is a pace.
    float executionTime = 0;

private:
    void Begin();
    ContractDay::Outcome Judge() const;

    float designTime_ = 0;
    float technologyTime_ = 0;
};

} // namespace corvane::logic
