// Makes up a company late in the game, for tests, benchmarks and `corvane-sample-save`.
#pragma once

#include "Logic/Dynamic/Profile.h"

namespace corvane::test {

struct RichCompanyOptions {
    /// Released devices, shared out among the six families. The newest of each is still on sale.
    int devices = 18;
    int workers = 10;
    int year = 2022;
    /// The share of every parameter's levels that is unlocked, 0 to 1.
    float unlocked = 0.6f;
    /// Adds what a company at rest lacks, so that the save holds every kind of record: a device of each
    /// family in production at once, drafts, a credit, a campaign, a contract and a vacation.
    bool busy = false;
};

/// In slot 0, with the tutorial done and an own OS. Needs the static data, and draws from `Rng()`.
std::shared_ptr<logic::Profile> RichCompany(const RichCompanyOptions& options = {});

} // namespace corvane::test
