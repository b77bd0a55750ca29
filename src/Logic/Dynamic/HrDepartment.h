// Decides when the hiring candidates are renewed, and sells the upgrades that make them more and better.
#pragma once

#include "Engine/Event.h"

namespace corvane::data {
enum class HrUpgrade;
}

namespace corvane::logic {

class CorvaneLogic;
class Profile;

/// Its levels and its schedule are the current company's, so it has no state of its own.
class HrDepartment : public Tracked {
public:
    static constexpr int MaxLevel = 6;

    explicit HrDepartment(CorvaneLogic& logic) : logic_(logic) {}

    /// The company's month, counted from year 0.
    static int Month(const Profile& profile);
    /// Months between automatic refreshes; 0 for none.
    static int Interval(int level);
    static int Level(const Profile& profile, data::HrUpgrade upgrade);
    /// Brings the three levels into their range.
    static void Ensure(Profile& profile);

    /// After a company is loaded or created: makes sure of a candidate list and a schedule.
    void Resume();
    void RefreshCandidates();
    void OnMonthEnded();

    bool CanUpgrade(data::HrUpgrade upgrade) const;
    bool TryUpgrade(data::HrUpgrade upgrade);

    /// Levels or prices may have changed.
    Event<> Changed;
    Event<> CandidatesChanged;

private:
    CorvaneLogic& logic_;
};

} // namespace corvane::logic
