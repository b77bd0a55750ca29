// A player in the workshop. Each function starts and ends on the game screen.
#pragma once

#include "balance/Playthrough.h"
#include "balance/Strategy.h"

namespace corvane::logic {
class ProductBase;
}

namespace corvane::balance {

enum class Design {
    /// As the workshop opens.
    Starting,
    /// Every part at the highest level that is open.
    Best
};

void StartProduction(Playthrough& play, const Line& line, Design design, const Strategy& strategy);
/// Waits for the device in production, reads its reviews and returns it, on sale.
const logic::ProductBase& Release(Playthrough& play, const Line& line);
/// Builds the company's own system if it would be clearly better than any that phones can have now.
void RenewOwnSystem(Playthrough& play);

/// The score that the press started from. It can be told only if the markup is 100 % or more.
float ScoreBeforeMarkup(const logic::ProductBase& device);

} // namespace corvane::balance
