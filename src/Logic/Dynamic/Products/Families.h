// All that differs between the five families besides the smartphone. Lifecycles, screens and wiring are
// templates over these traits. Most are pointers to members: `profile.products.*Family::Released`.
#pragma once

#include "Logic/Dynamic/Products/FamilyParameters.h"
#include "Logic/Dynamic/Products/Products.h"
#include "Logic/Workshop.h"

namespace corvane::logic {

/// What holds for a family unless it says otherwise.
template <template <class> class Record>
struct FamilyDefaults {
    template <class T>
    using Properties = Record<T>;
    using Levels = Record<int>;
    /// `void` unless the family is painted part by part; it then has `ColorsOpened` and `ColorPrices`.
    using Palette = void;
    static constexpr bool HasOwnOS = true;
    /// An unfinished design is saved, in `Draft`.
    static constexpr bool HasDraft = false;
    /// Rated by its `performance` rather than as a smartphone. Its products keep their `reviewGrades`, and
    /// the company their `AverageRating`.
    static constexpr bool HasPerformance = false;
};

template <class Family>
concept Painted = !std::is_void_v<typename Family::Palette>;

// `Name` is how class and node names spell a family, `Key` how text keys and files do.

struct HeadphonesFamily : FamilyDefaults<data::HeadphonesProperties> {
    using Product = HeadphonesProduct;
    using Parameters = HeadphonesParameters;
    static constexpr data::Family Id = data::Family::Headphones;
    static constexpr std::string_view Name = "Headphones";
    static constexpr std::string_view Key = "headphones";
    static constexpr std::string_view DefaultName = "Headphones #{0}";
    static constexpr auto Prototype = &Workshop::headphonesPrototype;
    static constexpr auto Released = &Products::releasedHeadphones;
    static constexpr auto Opened = &Products::headphonesPropertiesOpened;
    static constexpr auto InProduction = &Products::headphonesInProduction;
    static constexpr auto LastProcessedDay = &Products::headphonesLastProcessedDay;
    static constexpr bool HasOwnOS = false;

    /// The press's score for a design, given the bonus of the staff who build it.
    static float Rating(const Product& design, int year, float teamBonus);
};

struct SmartWatchFamily : FamilyDefaults<data::SmartWatchProperties> {
    using Product = SmartWatchProduct;
    using Parameters = SmartWatchParameters;
    using Palette = SmartWatchPalette;
    static constexpr data::Family Id = data::Family::SmartWatch;
    static constexpr std::string_view Name = "SmartWatch";
    static constexpr std::string_view Key = "smartwatch";
    static constexpr std::string_view DefaultName = "Smart Watch #{0}";
    static constexpr auto Prototype = &Workshop::smartWatchPrototype;
    static constexpr auto Released = &Products::releasedSmartWatches;
    static constexpr auto Opened = &Products::smartWatchPropertiesOpened;
    static constexpr auto InProduction = &Products::smartWatchInProduction;
    static constexpr auto LastProcessedDay = &Products::smartWatchLastProcessedDay;
    static constexpr auto ColorsOpened = &Products::smartWatchColorsOpened;
    static constexpr auto ColorPrices = &data::Balance::smartWatchColors;

    static float Rating(const Product& design, int year, float teamBonus);
};

struct TelevisionFamily : FamilyDefaults<data::TelevisionProperties> {
    using Product = TelevisionProduct;
    using Parameters = TelevisionParameters;
    using Palette = TelevisionPalette;
    static constexpr data::Family Id = data::Family::Television;
    static constexpr std::string_view Name = "Television";
    static constexpr std::string_view Key = "television";
    static constexpr std::string_view DefaultName = "Television #{0}";
    static constexpr auto Prototype = &Workshop::televisionPrototype;
    static constexpr auto Released = &Products::releasedTelevisions;
    static constexpr auto Opened = &Products::televisionPropertiesOpened;
    static constexpr auto InProduction = &Products::televisionInProduction;
    static constexpr auto LastProcessedDay = &Products::televisionLastProcessedDay;
    static constexpr auto ColorsOpened = &Products::televisionColorsOpened;
    static constexpr auto ColorPrices = &data::Balance::televisionColors;

    static float Rating(const Product& design, int year, float teamBonus);
};

struct LaptopFamily : FamilyDefaults<data::LaptopProperties> {
    using Product = LaptopProduct;
    using Parameters = LaptopParameters;
    static constexpr data::Family Id = data::Family::Laptop;
    static constexpr std::string_view Name = "Laptop";
    static constexpr std::string_view Key = "laptop";
    static constexpr std::string_view DefaultName = "Laptop #{0}";
    static constexpr auto Prototype = &Workshop::laptopPrototype;
    static constexpr auto Released = &Products::releasedLaptops;
    static constexpr auto Opened = &Products::laptopPropertiesOpened;
    static constexpr auto InProduction = &Products::laptopInProduction;
    static constexpr auto LastProcessedDay = &Products::laptopLastProcessedDay;
    static constexpr bool HasDraft = true;
    static constexpr auto Draft = &Products::laptopDraft;
    static constexpr bool HasPerformance = true;
    static constexpr auto AverageRating = &Products::avg_notebook_rating;

    static float Rating(const Product& design, int year, float teamBonus);
};

struct VRFamily : FamilyDefaults<data::VRProperties> {
    using Product = VRProduct;
    using Parameters = VRParameters;
    static constexpr data::Family Id = data::Family::VR;
    static constexpr std::string_view Name = "VR";
    static constexpr std::string_view Key = "vr";
    static constexpr std::string_view DefaultName = "VR #{0}";
    static constexpr auto Prototype = &Workshop::vrPrototype;
    static constexpr auto Released = &Products::releasedVRs;
    static constexpr auto Opened = &Products::vrPropertiesOpened;
    static constexpr auto InProduction = &Products::vrInProduction;
    static constexpr auto LastProcessedDay = &Products::vrLastProcessedDay;
    static constexpr bool HasDraft = true;
    static constexpr auto Draft = &Products::vrDraft;
    static constexpr bool HasPerformance = true;
    static constexpr auto AverageRating = &Products::avg_vr_rating;

    static float Rating(const Product& design, int year, float teamBonus);
};

/// Calls `visit` with each family's traits, in the order in which the families take their turn each day:
/// `ForEachFamily([&]<class Family>(Family) { ... })`.
template <class Visit>
void ForEachFamily(Visit visit) {
    visit(HeadphonesFamily());
    visit(SmartWatchFamily());
    visit(TelevisionFamily());
    visit(LaptopFamily());
    visit(VRFamily());
}

/// The mean score of the released laptops or VR headsets; 0 until there are ten.
template <class Family>
float ReleasedAverage(const Products& products) {
    const auto& released = products.*Family::Released;
    double sum = 0;
    for (const auto& product : released)
        sum += product->ranking;
    return released.size() < 10 ? 0 : float(sum / double(released.size()));
}

} // namespace corvane::logic
