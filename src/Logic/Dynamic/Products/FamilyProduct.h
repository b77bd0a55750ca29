// The products of the five families besides the smartphone: as prototype, in production and released.
#pragma once

#include "Data/Properties/HeadphonesProperties.h"
#include "Data/Properties/LaptopProperties.h"
#include "Data/Properties/VRProperties.h"
#include "Logic/Dynamic/Products/PartColors.h"
#include "Logic/Dynamic/Products/PerformanceResults.h"
#include "Logic/Dynamic/Products/Product.h"

#include <vector>

namespace corvane::logic {

/// Saved as numbers. `Legacy` is a prototype, or a product from before there were phases.
enum class ProductPhase { Legacy, Production, Sales, Complete, AwaitingReviews };
using HeadphonesPhase = ProductPhase;
using LaptopPhase = ProductPhase;
using SmartWatchPhase = ProductPhase;
using TelevisionPhase = ProductPhase;
using VRPhase = ProductPhase;

/// What a lifecycle records of a product.
struct ProductHistory {
    std::int64_t Profit() const;

    ProductPhase phase = ProductPhase::Legacy;
    int productionDaysPassed = 0;
    int researchGranted = 0;
    std::int64_t productionPaid = 0;
    std::int64_t salesRevenue = 0;
    /// Copies sold in each calendar week, oldest first.
    std::vector<int> weeklySales;
    /// The week number of the last entry.
    int salesLastWeek = -1;
    /// The release window gives its notice only once.
    bool releaseInfoShown = false;
    /// The design's own points. In production, `designPoints` and `technologyPoints` are the staff's.
    float configurationDesignPoints = 0;
    float configurationTechnologyPoints = 0;

protected:
    void DescribeProgress(json::Fields& fields);
    void DescribeConfiguration(json::Fields& fields);
};

// What a family's design holds besides its levels. `Derive` renews the figures that follow from the levels
// and brings the other choices into range.

struct HeadphonesExtras {
    void Derive(const data::HeadphonesProperties<int>&) {}
};

struct LaptopExtras {
    void Derive(const data::LaptopProperties<int>& levels);

    data::LaptopPurpose purpose = data::LaptopPurpose::Basic;
    LaptopPerformanceResult performance;
    float diagonalScale = 1;
};

struct SmartWatchExtras {
    void Derive(const data::SmartWatchProperties<int>&) { colors.Clamp(); }

    SmartWatchColors colors;
};

struct TelevisionExtras {
    void Derive(const data::TelevisionProperties<int>& levels);

    TelevisionColors colors;
    /// Both from 0 to 1.
    float quality = 0;
    float gamingPerformance = 0;
};

struct VRExtras {
    void Derive(const data::VRProperties<int>& levels);

    VRPerformanceResult performance;
};

template <template <class> class Record, class Extras>
class FamilyProduct : public Product<Record<int>>, public ProductHistory, public Extras {
public:
    /// Recomputes everything from the chosen levels: the figures, the points and the cost.
    void DefaultProduction();
    void RecalculateProductionCost();
    /// Sets one level and recomputes. An unknown name or level throws `std::out_of_range` and changes
    /// nothing.
    void SetParameter(std::string_view name, int value);
    /// Clamps the design to the tables and renews its figures. Points and cost stay as they were.
    void FitToTables();
    /// Takes all that the player chose but the name: levels, extras, the own OS, markup and copies.
    void CopyDesign(const FamilyProduct& source);

    /// The share of the batch that must be sold to recover the outlay.
    float BreakEvenSoldFraction() const { return 1 / (1 + this->extraCharge); }

    /// Runs the company's own operating system. Headphones never do.
    bool ownOS = false;
};

class HeadphonesProduct : public FamilyProduct<data::HeadphonesProperties, HeadphonesExtras> {
public:
    void Describe(json::Fields& fields);
};

class LaptopProduct : public FamilyProduct<data::LaptopProperties, LaptopExtras> {
public:
    void Describe(json::Fields& fields);

    /// Kept so that the reviews show the same grades again.
    std::vector<float> reviewGrades;
};

class SmartWatchProduct : public FamilyProduct<data::SmartWatchProperties, SmartWatchExtras> {
public:
    void Describe(json::Fields& fields);
};

class TelevisionProduct : public FamilyProduct<data::TelevisionProperties, TelevisionExtras> {
public:
    void Describe(json::Fields& fields);
};

class VRProduct : public FamilyProduct<data::VRProperties, VRExtras> {
public:
    void Describe(json::Fields& fields);

    /// Kept so that the reviews show the same grades again.
    std::vector<float> reviewGrades;
};

} // namespace corvane::logic
