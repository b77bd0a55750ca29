// A player on the improvements screen, who always buys the cheapest thing on offer.
#pragma once

#include "balance/Playthrough.h"
#include "balance/Strategy.h"

namespace corvane::balance {

struct ResearchVisit {
    /// Whether a price button was lit on arrival.
    bool couldAfford = false;
    int bought = 0;
    /// The figure on the family's card, from 0 to 1.
    float unlocked = 0;
};

/// Spends at most `budget` research points on one family, and returns to the game screen.
ResearchVisit Research(Playthrough& play, const Line& line, float budget);

} // namespace corvane::balance
