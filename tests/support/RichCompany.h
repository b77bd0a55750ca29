// Makes up a company late in the game, for tests, benchmarks and `corvane-sample-save`.
#pragma once

#include "Logic/Dynamic/Profile.h"

namespace corvane::test {

struct RichCompanyOptions {
    /// Released devices, shared out among the six families.
    int devices = 18;
    int workers = 10;
    int year = 2022;
    /// The share of every parameter's levels that is unlocked, 0 to 1.
    float unlocked = 0.6f;
    /// Adds what a company at rest lacks, so that the save holds every kind of record: a device of each
    /// family in production at once, drafts, a credit, a campaign, a contract and a vacation.
    bool busy = false;
    /// How many of the devices, the newest of each family, are still on sale.
    int onSale = 6;
};

/// The company that the game's speed is measured on: with its founder it fills the largest office.
inline constexpr RichCompanyOptions LateCompany{
    .devices = 300, .workers = 62, .year = 2033, .unlocked = 1, .onSale = 15};

/// In slot 0, with the tutorial done and an own OS. Needs the static data, and draws from `Rng()`.
std::shared_ptr<logic::Profile> RichCompany(const RichCompanyOptions& options = {});

} // namespace corvane::test
