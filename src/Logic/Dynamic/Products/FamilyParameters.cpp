/*
 * Answers questions about a family's design levels from the balance tables of
 * CorvaneData::handler, which must be set before a table is read. A SheetOf specialization for
 * each record points to its tables and premium features, so the shared templates need no branch
 * per family. Levels are label indexes from 0, whereas an opened value is a count for lists and a
 * level for toggles. HighestOpened brings both to a top level for MaximumSelection and
 * IsSelectable.
 */
#include "Logic/Dynamic/Products/FamilyParameters.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"

#include <algorithm>

namespace corvane::logic {

namespace {

using namespace data;

/// Where a family's tables are, and which of its features are premium ones and what each is worth.
template <template <class> class Record>
struct Sheet {
    Family family;
    LevelTables<Record> Balance::*tables;
    ImproveTables<Record> Balance::*improve;
    // Slots that a family does not fill are null, and PremiumFeatureCount skips them.
    std::array<int Record<int>::*, 3> premiumFeatures{};
    float ratingBonus = 0;
    float salesBoost = 0;
};

// The blank default has null table pointers, so a new record needs a specialization before Tables
// or Improve can be used.
template <template <class> class Record>
constexpr Sheet<Record> SheetOf{};

// With all three features, the rating gains 1.5 and the sales boost 0.45.
template <>
constexpr Sheet<HeadphonesProperties> SheetOf<HeadphonesProperties>{
    Family::Headphones,
    &Balance::headphones,
    &Balance::headphonesImprove,
    {&HeadphonesProperties<int>::batteryWirelessCharge, &HeadphonesProperties<int>::batteryFastCharge,
     &HeadphonesProperties<int>::designCable},
    0.5f,
    0.15f};

// Premium features and their worth are left at null and zero, so both bonuses come out as 0.
template <>
constexpr Sheet<LaptopProperties> SheetOf<LaptopProperties>{Family::Laptop, &Balance::laptop,
                                                            &Balance::laptopImprove};

template <>
constexpr Sheet<SmartWatchProperties> SheetOf<SmartWatchProperties>{
    Family::SmartWatch,
    &Balance::smartWatch,
    &Balance::smartWatchImprove,
    {&SmartWatchProperties<int>::featureWirelessCharge, &SmartWatchProperties<int>::connectionEsimLte},
    1,
    0.3f};

template <>
constexpr Sheet<TelevisionProperties> SheetOf<TelevisionProperties>{
    Family::Television,
    &Balance::television,
    &Balance::televisionImprove,
    {&TelevisionProperties<int>::aiUpscaling, &TelevisionProperties<int>::dolbyAtmos},
    1,
    0.3f};

template <>
constexpr Sheet<VRProperties> SheetOf<VRProperties>{Family::VR, &Balance::vr, &Balance::vrImprove};

int TopLevel(const std::vector<std::string>& labels) {
    return int(labels.size()) - 1;
}

float Normalize(int level, const std::vector<std::string>& labels) {
    // The divisor is at least 1, so a single label gives 0 instead of a division by zero. Level 2
    // of five labels gives 2 / 4 = 0.5.
    return Clamp01(float(level) / float(std::max(1, TopLevel(labels))));
}

/// -1 for a list of which nothing is opened.
int HighestOpened(const Parameter& parameter, int opened) {
    // A list with 3 levels opened allows indexes up to 2; a toggle's opened value is itself the
    // highest level.
    return parameter.IsToggle() ? opened : std::max(opened, 0) - 1;
}

} // namespace

template <template <class> class Record>
const LevelTables<Record>& FamilyParameters<Record>::Tables() {
    return CorvaneData::handler->*SheetOf<Record>.tables;
}

template <template <class> class Record>
const ImproveTables<Record>& FamilyParameters<Record>::Improve() {
    return CorvaneData::handler->*SheetOf<Record>.improve;
}

template <template <class> class Record>
void FamilyParameters<Record>::Validate() {
    CorvaneData::handler->Validate(SheetOf<Record>.family);
}

template <template <class> class Record>
Record<int> FamilyParameters<Record>::Clamp(Levels values) {
    // The qualified call is needed because this member's name hides the free function.
    for (const Parameter& parameter : Names())
        values[parameter] = corvane::Clamp(values[parameter], 0, TopLevel(Tables().textValues[parameter]));
    return values;
}

template <template <class> class Record>
Record<float> FamilyParameters<Record>::Normalized(const Levels& levels) {
    Record<float> scaled;
    for (const Parameter& parameter : Names())
        scaled[parameter] = Normalize(levels[parameter], Tables().textValues[parameter]);
    return scaled;
}

template <template <class> class Record>
int FamilyParameters<Record>::MaximumSelection(const Levels& opened, std::string_view name) {
    // Raised to 0 so that the result is a usable index even when HighestOpened gives -1.
    return std::max(0, HighestOpened(Names()[name], opened[name]));
}

template <template <class> class Record>
bool FamilyParameters<Record>::IsSelectable(const Levels& levels, const Levels& opened) {
    // One parameter beyond its limit refuses the whole design. A list with nothing opened refuses
    // even level 0, since 0 is above -1.
    return std::ranges::all_of(Names(), [&](const Parameter& parameter) {
        return levels[parameter] <= HighestOpened(parameter, opened[parameter]);
    });
}

template <template <class> class Record>
int FamilyParameters<Record>::PremiumFeatureCount(const Levels& levels) {
    // The null test comes first, as an empty slot must not be applied to the levels. A feature
    // counts once, however high its level.
    return int(std::ranges::count_if(SheetOf<Record>.premiumFeatures,
                                     [&](int Levels::*feature) { return feature && levels.*feature > 0; }));
}

template <template <class> class Record>
float FamilyParameters<Record>::PremiumRatingBonus(const Levels& levels) {
    // A watch with both of its premium features gets 2 * 1 = 2.
    return float(PremiumFeatureCount(levels)) * SheetOf<Record>.ratingBonus;
}

template <template <class> class Record>
float FamilyParameters<Record>::PremiumSalesBoost(const Levels& levels) {
    return float(PremiumFeatureCount(levels)) * SheetOf<Record>.salesBoost;
}

// The definitions above are visible only here, so each record in use is instantiated explicitly.
template struct FamilyParameters<HeadphonesProperties>;
template struct FamilyParameters<LaptopProperties>;
template struct FamilyParameters<SmartWatchProperties>;
template struct FamilyParameters<TelevisionProperties>;
template struct FamilyParameters<VRProperties>;

float LaptopParameters::DiagonalScale(int index) {
    // With five labels, index 2 lies halfway and gives 1.2.
    return Lerp(1, 1.4f, Normalize(index, Tables().textValues.diagonal));
}

float LaptopParameters::FrameWeight(int level) {
    // Each level takes off 25: level 3 leaves 25, and levels from 4 up leave 0.
    return float(100 - 25 * std::clamp(level, 0, 4));
}

float TelevisionParameters::Quality(const Levels& levels) {
    const auto n = Normalized(levels);
    // The weights add up to 1. HDR enters as its raw level, so level 1 earns the full 0.15;
    // without it, a set with the other three at their top reaches 0.85.
    return Clamp01(0.3f * n.screenTechnology + 0.3f * n.screenResolution + 0.25f * n.brightness +
                   0.15f * float(levels.hdr));
}

float TelevisionParameters::GamingPerformance(const Levels& levels) {
    const auto n = Normalized(levels);
    // The top processor and refresh rate with the lowest RAM give 0.8.
    return Clamp01(0.4f * n.processor + 0.2f * n.ram + 0.4f * n.refreshRate);
}

} // namespace corvane::logic
