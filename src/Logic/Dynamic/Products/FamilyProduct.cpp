/*
 * Keeps a product's derived figures in step with its design levels. SetParameter and
 * DefaultProduction fit the levels to the tables, let the family's extras derive their own
 * figures, then total the points and set the cost from them. CopyDesign moves only the choices and
 * extras to another product.
 */
#include "Logic/Dynamic/Products/FamilyProduct.h"

#include "Engine/Numbers.h"
#include "Logic/Dynamic/Products/FamilyParameters.h"
#include "Logic/Dynamic/Products/LaptopPerformance.h"
#include "Logic/Dynamic/Products/OwnOperatingSystem.h"
#include "Logic/Dynamic/Products/VRPerformance.h"

#include <stdexcept>

namespace corvane::logic {

std::int64_t ProductHistory::Profit() const {
    // Saturates at the limits of the integer type, so extreme sums do not wrap round to the
    // opposite sign.
    return SaturatingSubtract(salesRevenue, productionPaid);
}

void LaptopExtras::Derive(const data::LaptopProperties<int>& levels) {
    // A purpose outside the enum's range becomes Basic before Evaluate sees it.
    if (purpose < data::LaptopPurpose::Basic || purpose > data::LaptopPurpose::Creator)
        purpose = data::LaptopPurpose::Basic;
    performance = LaptopPerformance::Evaluate(levels, purpose);
    diagonalScale = LaptopParameters::DiagonalScale(levels.diagonal);
}

void TelevisionExtras::Derive(const data::TelevisionProperties<int>& levels) {
    colors.Clamp();
    quality = TelevisionParameters::Quality(levels);
    gamingPerformance = TelevisionParameters::GamingPerformance(levels);
}

void VRExtras::Derive(const data::VRProperties<int>& levels) {
    performance = VRPerformance::Evaluate(levels);
}

template <template <class> class Record, class Extras>
void FamilyProduct<Record, Extras>::DefaultProduction() {
    // Must come first: the levels index the tables below without a range check.
    FitToTables();
    const auto& tables = FamilyParameters<Record>::Tables();
    // Reset so that repeated calls do not add up.
    this->designPoints = this->technologyPoints = 0;
    for (const data::Parameter& parameter : FamilyParameters<Record>::Names()) {
        const auto level = std::size_t(this->properties[parameter]);
        this->designPoints += tables.designPoints[parameter][level];
        this->technologyPoints += tables.technologyPoints[parameter][level];
    }
    // Added before the cost is set, so the own system's points raise the price of each unit too.
    this->technologyPoints += OwnOperatingSystem::TechnologyPoints(ownOS);
    RecalculateProductionCost();
}

template <template <class> class Record, class Extras>
void FamilyProduct<Record, Extras>::RecalculateProductionCost() {
    // 20 design and 30 technology points make a cost of 150.
    this->SetProductionCost((this->designPoints + this->technologyPoints) * 3);
}

template <template <class> class Record, class Extras>
void FamilyProduct<Record, Extras>::SetParameter(std::string_view name, int value) {
    // Checked before the assignment, so a rejected value leaves the product as it was.
    if (value < 0 || value >= std::ssize(FamilyParameters<Record>::Tables().textValues[name]))
        throw std::out_of_range("value: " + std::string(name));
    this->properties[name] = value;
    DefaultProduction();
}

template <template <class> class Record, class Extras>
void FamilyProduct<Record, Extras>::FitToTables() {
    this->properties = FamilyParameters<Record>::Clamp(this->properties);
    // Derived after the clamp, so the figures match the levels that are kept.
    Extras::Derive(this->properties);
}

template <template <class> class Record, class Extras>
void FamilyProduct<Record, Extras>::CopyDesign(const FamilyProduct& source) {
    // The cast limits the assignment to the extras; phase, points and cost stay the target's own.
    static_cast<Extras&>(*this) = source;
    this->properties = source.properties;
    ownOS = source.ownOS;
    this->extraCharge = source.extraCharge;
    this->numberOfCopies = source.numberOfCopies;
}

template class FamilyProduct<data::HeadphonesProperties, HeadphonesExtras>;
template class FamilyProduct<data::LaptopProperties, LaptopExtras>;
template class FamilyProduct<data::SmartWatchProperties, SmartWatchExtras>;
template class FamilyProduct<data::TelevisionProperties, TelevisionExtras>;
template class FamilyProduct<data::VRProperties, VRExtras>;

} // namespace corvane::logic
