// What the upgrades of the HR department cost.
#pragma once

#include "Data/Balance/Tables.h"
#include "Engine/JsonFwd.h"

namespace corvane::data {

enum class HrUpgrade { CandidateCount, SpecialistQuality, AutoRefresh };

/// Entry L is the price of going from level L to L + 1.
using HrUpgradePrices = PriceLists;

struct HrData {
    static constexpr int Levels = 6;

    /// Throws `std::out_of_range` for a value that is no upgrade.
    const HrUpgradePrices& Prices(HrUpgrade upgrade) const;
    void Describe(json::Fields& fields);

    HrUpgradePrices candidateCount;
    HrUpgradePrices specialistQuality;
    HrUpgradePrices autoRefresh;
};

} // namespace corvane::data
