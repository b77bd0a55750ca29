// What the tool prints: a career year by year, and the targets that the tables must meet.
#pragma once

#include "balance/Career.h"

namespace corvane::balance {

void PrintYears(const Career& career);
/// Plays and prints every target that can be judged by the end of `lastYear`. False if one is missed.
bool CheckTargets(std::uint64_t seed, int lastYear);

} // namespace corvane::balance
