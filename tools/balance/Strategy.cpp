/*
 * Holds the table of simulated players and finds one by comparing names exactly, so "Steady" is
 * not found.
 */
#include "balance/Strategy.h"

#include <stdexcept>
#include <string>

namespace corvane::balance {

const Strategy& Strategy::Named(std::string_view name) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Fields left out keep the struct's defaults.
    static const Strategy all[] = {
        {.name = "steady"},
        {.name = "keen", .teamShare = 0.5f, .lessonsPerRelease = 100, .markup = 3, .batch = 0.9f},
        {.name = "casual", .teamShare = 0.25f, .lessonsPerRelease = 10, .markup = 1.2f, .batch = 0.6f},
        {.name = "broad", .lines = {std::begin(Lines), std::end(Lines)}},
        {.name = "idle", .researches = false}};
    for (const Strategy& strategy : all)
        if (strategy.name == name)
            return strategy;
    throw std::invalid_argument("there is no strategy named " + std::string(name));
}

} // namespace corvane::balance
