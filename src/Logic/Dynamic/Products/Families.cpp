/*
 * Scores a family's design along one of two paths. Headphones, watches and televisions are
 * projected onto smartphone properties and judged by the workshop's device rating, while laptops
 * and VR headsets are judged by their stored performance.
 */
#include "Logic/Dynamic/Products/Families.h"

#include "Logic/Dynamic/Products/LaptopPerformance.h"
#include "Logic/Dynamic/Products/OwnOperatingSystem.h"
#include "Logic/Dynamic/Products/Projections.h"
#include "Logic/Dynamic/Products/VRPerformance.h"

namespace corvane::logic {

namespace {

template <class Family, auto ToSmartphone>
float RateAsSmartphone(const typename Family::Product& design, int year, float teamBonus) {
    // The own system counts only where the family can have one, so a flag set on headphones has no
    // effect.
    return Workshop::EvaluateDeviceRating(
        ToSmartphone(design.properties), year, design.extraCharge, teamBonus,
        Family::Parameters::PremiumRatingBonus(design.properties), Family::HasOwnOS && design.ownOS);
}

} // namespace

float HeadphonesFamily::Rating(const Product& design, int year, float teamBonus) {
    return RateAsSmartphone<HeadphonesFamily, HeadphonesProjection::ToSmartphone>(design, year, teamBonus);
}

float SmartWatchFamily::Rating(const Product& design, int year, float teamBonus) {
    return RateAsSmartphone<SmartWatchFamily, SmartWatchProjection::ToSmartphone>(design, year, teamBonus);
}

float TelevisionFamily::Rating(const Product& design, int year, float teamBonus) {
    return RateAsSmartphone<TelevisionFamily, TelevisionProjection::ToSmartphone>(design, year, teamBonus);
}

float LaptopFamily::Rating(const Product& design, int year, float) {
    // Reads the performance stored in the design, so DefaultProduction must have derived it from
    // the current levels first. The team bonus plays no part.
    return LaptopPerformance::Rating(design.performance, design.extraCharge,
                                     OwnOperatingSystem::ReviewContribution(design.ownOS, year));
}

float VRFamily::Rating(const Product& design, int year, float) {
    return VRPerformance::Rating(design.performance, design.extraCharge,
                                 OwnOperatingSystem::ReviewContribution(design.ownOS, year));
}

} // namespace corvane::logic
