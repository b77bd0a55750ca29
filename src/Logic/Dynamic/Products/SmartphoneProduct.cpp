/*
 * Keeps a smartphone's points and unit cost in step with its levels. DefaultSmartphoneProduction
 * sums the tables from scratch; after that, SetParameter adds only the difference made by the
 * changed level, so the totals must already match the current levels. The cost starts as the sum
 * of the base costs, but from the first change on it is worked out from the points. Snapshot and
 * Restore carry the figures and levels to and from a saved copy.
 */
#include "Logic/Dynamic/Products/SmartphoneProduct.h"

#include "Data/CorvaneData.h"
#include "Engine/Json.h"
#include "Engine/Log.h"
#include "Logic/CorvaneLogic.h"

#include <fmt/core.h>

namespace corvane::logic {

namespace {

using Levels = data::SmartphoneProperties<int>;

const data::CorvaneData::SmartphoneData& Tables() {
    return data::CorvaneData::handler->smartphone;
}

// Adds the table entry for the current level of each parameter; a level beyond its table throws.
float Sum(const data::SmartphoneProperties<std::vector<float>>& table, const Levels& levels) {
    float sum = 0;
    for (const data::Parameter& parameter : Levels::Parameters())
        sum += table[parameter].at(std::size_t(levels[parameter]));
    return sum;
}

float Difference(const std::vector<float>& points, int from, int to) {
    return points.at(std::size_t(to)) - points.at(std::size_t(from));
}

// The company's own system takes its points from the logic rather than from the table.
float OpSystemPoints(int level) {
    if (level != data::OwnOpSystemType)
        return Tables().technologyPoints.opSystemType.at(std::size_t(level));
    return CorvaneLogic::OwnOSPoints();
}

} // namespace

void SmartphonePrototypeStruct::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, productName, releaseDay, releaseMonth, releaseYear, buildDays, ranking, bugs,
                productionCost, extraCharge, sellingPrice, numberOfCopies, productionOutlay, copiesRemain,
                daysSales, daysRemainSales, willBeSold, willBeEarned, incomeCurrent, soldDeviceInWeek,
                soldPercent, newFollowers, followersInDay, earnedMoney, soldCopies, accruedDesignPoints,
                accruedTechnologyPoints, indexInReleasedProduct, designPoints, technologyPoints,
                selectedOfficeIndex, properties);
}

void SmartphoneProduct::DefaultSmartphoneProduction() {
    SetProductionCost(Sum(Tables().baseCosts, properties));
    designPoints = Sum(Tables().designPoints, properties);
    technologyPoints = Sum(Tables().technologyPoints, properties);
}

void SmartphoneProduct::RecalculateProductionCost() {
    // With 40 design and 60 technology points the cost is 300. An OS product then scales that
    // figure, so its listeners hear two costs and the second one holds.
    SetProductionCost((designPoints + technologyPoints) * 3);
    if (isOSProduct)
        SetProductionCost(ProductionCost() * OSCostFactor);
}

void SmartphoneProduct::SetParameter(const data::Parameter& parameter, int value) {
    // A negative value becomes a huge unsigned one and is refused as well. The check precedes
    // every change, so a refused level leaves the product as it was.
    if (std::size_t(value) >= Tables().textValues[parameter].size())
        throw std::out_of_range(fmt::format("{} has no level {}", parameter.name, value));
    int& level = properties[parameter];
    // The address tells whether this is the system type, whose points may not come from the table.
    if (&level == &properties.opSystemType)
        return SetOpSystemType(value);
    designPoints += Difference(Tables().designPoints[parameter], level, value);
    technologyPoints += Difference(Tables().technologyPoints[parameter], level, value);
    // The level is overwritten last because both differences need the old one.
    level = value;
    RecalculateProductionCost();
}

// Only technology points move here; design points stay as they are.
void SmartphoneProduct::SetOpSystemType(int value) {
    const float before = OpSystemPoints(properties.opSystemType);
    const float after = OpSystemPoints(value);
    technologyPoints += after - before;
    Log::Info(fmt::format("OpSystemType change: oldValue={}, newValue={}, delta={}, base.technologyPoints={}",
                          before, after, after - before, technologyPoints));
    properties.opSystemType = value;
    RecalculateProductionCost();
}

SmartphonePrototypeStruct SmartphoneProduct::Snapshot() const {
    SmartphonePrototypeStruct snapshot{*this, ProductionCost(), 0, properties};
    // The snapshot's Describe does not list this figure, so zeroing it makes a fresh snapshot
    // agree with a loaded one.
    snapshot.incomeCurrentInWeek = 0;
    return snapshot;
}

void SmartphoneProduct::Restore(const SmartphonePrototypeStruct& snapshot) {
    // Assigning only the figures leaves the listeners attached. They come before the cost, whose
    // announcement uses the name and markup.
    ProductFigures::operator=(snapshot);
    properties = snapshot.properties;
    SetProductionCost(snapshot.productionCost);
    // SetProductionCost has just replaced the outlay with cost times copies, so the saved value is
    // put back afterwards.
    productionOutlay = snapshot.productionOutlay;
}

} // namespace corvane::logic
