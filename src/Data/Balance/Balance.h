// Every table of content/balance. The README there describes the files.
#pragma once

#include "Data/Balance/HrData.h"
#include "Data/Properties/HeadphonesProperties.h"
#include "Data/Properties/LaptopProperties.h"
#include "Data/Properties/SmartWatchProperties.h"
#include "Data/Properties/TelevisionProperties.h"
#include "Data/Properties/VRProperties.h"

namespace corvane::data {

// Tells `Validate` which tables to check. A new family also needs its tables in `Balance` and a
// `ReadFamily` call in the constructor.
enum class Family { Smartphone, Headphones, Laptop, SmartWatch, Television, VR };

// Holds two sets of tables for each family, one for the levels of its parameters and one for
// improving them, plus the HR prices.
struct Balance {
    using SmartphoneData = LevelTables<SmartphoneProperties>;
    using HeadphonesData = LevelTables<HeadphonesProperties>;
    using LaptopData = LevelTables<LaptopProperties>;
    using SmartWatchData = LevelTables<SmartWatchProperties>;
    using TelevisionData = LevelTables<TelevisionProperties>;
    using VRData = LevelTables<VRProperties>;
    using SmartphoneImproveProperties = SmartphoneImproveTables;
    using HeadphonesImproveProperties = ImproveTables<HeadphonesProperties>;
    using LaptopImproveProperties = ImproveTables<LaptopProperties>;
    using SmartWatchImproveProperties = ImproveTables<SmartWatchProperties>;
    using TelevisionImproveProperties = ImproveTables<TelevisionProperties>;
    using VRImproveProperties = ImproveTables<VRProperties>;
    using SmartWatchColorData = PriceLists;

    /// Reads and checks all the files. Throws `ContentError`.
    Balance();
    // This also rules out moving, so an existing `Balance` is handed on by reference or pointer.
    Balance(const Balance&) = delete;
    ~Balance();

    /// Throws `std::logic_error`, naming the family and the parameter, at the first inconsistency.
    void Validate(Family family) const;

    // For each parameter: labels, design and technology points, what is opened, and the base costs
    // worked out from the points.
    SmartphoneData smartphone;
    HeadphonesData headphones;
    LaptopData laptop;
    SmartWatchData smartWatch;
    TelevisionData television;
    VRData vr;
    // Its own type, because it also has the `os` fields, which no row fills directly.
    SmartphoneImproveProperties smartphoneImprove;
    HeadphonesImproveProperties headphonesImprove;
    LaptopImproveProperties laptopImprove;
    SmartWatchImproveProperties smartWatchImprove;
    TelevisionImproveProperties televisionImprove;
    VRImproveProperties vrImprove;
    // Only watches and televisions have these, read from the `colors` member of their files.
    SmartWatchColorData smartWatchColors;
    SmartWatchColorData televisionColors;
    HrData hr;

private:
    // Separate from `Validate`, since HR is no product family.
    void ValidateHr() const;
};

} // namespace corvane::data
