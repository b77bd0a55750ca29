// Plays one company by a strategy, release after release, and records how it fared.
#pragma once

#include "balance/Researching.h"

#include <cstdint>

namespace corvane::balance {

/// One device, and the company as its production started: the last release's earnings are spent by then.
struct Milestone {
    int year;
    Line line;
    /// Before markup.
    float score;
    ResearchVisit research;
    std::int64_t money;
    /// Since the founding.
    float researchEarned;
    int team;
    /// The mean of design and technology.
    float skill;
    int office;
};

using Career = std::vector<Milestone>;

/// From the tutorial to the end of `lastYear`.
Career PlayCareer(const Strategy& strategy, std::uint64_t seed, int lastYear);

struct Debut {
    float score;
    /// Income for each coin spent on the batch.
    float yield;
};

/// A company that has just finished the tutorial builds a family's starting design, at the highest
/// markup, and sells it to the end.
Debut PlayDebut(const Line& line, std::uint64_t seed);

} // namespace corvane::balance
