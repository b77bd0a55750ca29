// The rules of the market analysis: its price, the channels that it picks and how long they stay strong.
#pragma once

#include "Logic/Dynamic/Marketing.h"

namespace corvane::logic::analyses {

constexpr float DurationSeconds = 15;

// The better known the company, the dearer its analysis.
int MoneyPrice(float followers);
int ResearchPrice(float followers);

/// Marks three different channels and records them. The first is always one of the four cheap ones.
/// Returns whether the marks expired meanwhile, which allows the next analysis at once.
bool Conclude(Marketing& marketing, int year);
/// Counts a month end. Every fourth clears the marks, whenever they were set, and returns true; under a
/// running analysis it leaves the next one to its end.
bool PassMonth(Marketing& marketing);
bool AnyMarked(const Marketing& marketing);

} // namespace corvane::logic::analyses
