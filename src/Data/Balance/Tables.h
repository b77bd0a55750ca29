// The shapes of the balance tables. Each has one entry for every design parameter of a family.
#pragma once

#include "Data/Properties/SmartphoneProperties.h"

#include <string>
#include <vector>

namespace corvane::data {

/// What each level of a parameter is called and is worth.
template <template <class> class Record>
struct LevelTables {
    Record<std::vector<std::string>> textValues;
    Record<std::vector<float>> baseCosts;
    Record<std::vector<float>> designPoints;
    Record<std::vector<float>> technologyPoints;
    /// What a new company starts with.
    Record<int> opened;
};

/// Entry k of a price list raises the opened level from k to k + 1.
template <template <class> class Record>
struct ImproveTables {
    Record<std::vector<float>> moneyCosts;
    Record<std::vector<float>> enhanceCosts;
    /// The highest opened level: 1 for a toggle, else the number of levels.
    Record<int> maxValue;
};

/// The own system's prices are also in the nested records of the three inherited tables.
struct SmartphoneImproveTables : ImproveTables<SmartphoneProperties> {
    OpSystemProperties<std::vector<float>> osMoneyCosts;
    OpSystemProperties<std::vector<float>> osEnhanceCosts;
    OpSystemProperties<int> osMaxValue;
};

/// Prices in money and research points, by colour or by level.
struct PriceLists {
    template <class Fields>
    void Describe(Fields& fields) {
        fields.Required("money", moneyCosts);
        fields.Required("research", enhanceCosts);
    }

    std::vector<float> moneyCosts;
    std::vector<float> enhanceCosts;
};

} // namespace corvane::data
