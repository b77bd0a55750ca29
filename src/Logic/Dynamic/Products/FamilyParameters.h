// What the balance tables say of a family's design levels: their ranges, premium features and simple figures.
#pragma once

#include "Data/Balance/Balance.h"

namespace corvane::logic {

/// Reads the tables of `CorvaneData::handler`. An unknown name throws `std::out_of_range`.
template <template <class> class Record>
struct FamilyParameters {
    using Levels = Record<int>;

    static const data::LevelTables<Record>& Tables();
    static const data::ImproveTables<Record>& Improve();
    /// Throws `std::logic_error` at the first inconsistency of these tables.
    static void Validate();

    static data::ParameterList Names() { return Levels::Parameters(); }
    static bool IsToggle(std::string_view name) { return Names()[name].IsToggle(); }
    static bool IsChoice(std::string_view name) { return Names()[name].IsChoice(); }

    /// Holds every level within its labels.
    static Levels Clamp(Levels values);
    /// Every level on a scale from 0, the first, to 1, the last.
    static Record<float> Normalized(const Levels& levels);
    /// The highest level that a company with these opened levels may choose.
    static int MaximumSelection(const Levels& opened, std::string_view name);
    static bool IsSelectable(const Levels& levels, const Levels& opened);

    /// Laptops and VR headsets have none.
    static int PremiumFeatureCount(const Levels& levels);
    /// Added to the review score before the markup is judged.
    static float PremiumRatingBonus(const Levels& levels);
    /// Added to the marketing's sales boost.
    static float PremiumSalesBoost(const Levels& levels);
};

using HeadphonesParameters = FamilyParameters<data::HeadphonesProperties>;
using SmartWatchParameters = FamilyParameters<data::SmartWatchProperties>;
using VRParameters = FamilyParameters<data::VRProperties>;

struct LaptopParameters : FamilyParameters<data::LaptopProperties> {
    /// The size of the model, from 1 to 1.4.
    static float DiagonalScale(int index);
    /// The weight of the bezel's blend shape, from 100 down to 0.
    static float FrameWeight(int level);
};

/// Both figures run from 0 to 1.
struct TelevisionParameters : FamilyParameters<data::TelevisionProperties> {
    static float Quality(const Levels& levels);
    static float GamingPerformance(const Levels& levels);
};

} // namespace corvane::logic
