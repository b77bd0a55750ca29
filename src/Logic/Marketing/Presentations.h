// The rules of a presentation: which device it shows, how that measures up and what a paid one costs.
#pragma once

#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/Products/Families.h"

namespace corvane::logic::presentations {

/// What fills a smartphone's two bars.
constexpr float DESIGN_MAX_TOTAL = 2964;
constexpr float TECH_MAX_TOTAL = 3062;

struct Points {
    float design = 0;
    float technology = 0;
    float designMaximum = 0;
    float technologyMaximum = 0;
};

struct Offer {
    std::int64_t price = 0;
    int followers = 0;
};

/// False while the team works on a contract or on the own system.
bool AnyDeviceInProduction(const CorvaneLogic& logic);
/// Five percent of the batch's cost, for a follower per 20,000.
Offer CalculateOffer(const ProductBase& device);
/// From 0 to 100.
float Percent(float points, float maximum);

/// Calls `visit` with the one device that is presented, as its own type.
template <class Visit>
void WithDevice(CorvaneLogic& logic, Visit visit) {
    const Products& products = logic.currentProfile->products;
    const auto tryOne = [&](const auto& device) { return device && (visit(*device), true); };
    if (!(tryOne(products.vrInProduction) || tryOne(products.laptopInProduction) ||
          tryOne(products.televisionInProduction) || tryOne(products.smartWatchInProduction) ||
          tryOne(products.headphonesInProduction)))
        visit(logic.workshop.smartphonePrototype);
}

/// Adds one parameter's share: the points of its chosen level, and those of its best level.
void AddLevel(float& points, float& maximum, const std::vector<float>& table, int level);

/// The points of a design's own levels, against the most that its family can reach.
template <template <class> class Record, class Extras>
Points ConfigurationPoints(const FamilyProduct<Record, Extras>& device) {
    const auto& tables = FamilyParameters<Record>::Tables();
    Points sum;
    for (const data::Parameter& parameter : FamilyParameters<Record>::Names()) {
        const int level = device.properties[parameter];
        AddLevel(sum.design, sum.designMaximum, tables.designPoints[parameter], level);
        AddLevel(sum.technology, sum.technologyMaximum, tables.technologyPoints[parameter], level);
    }
    return sum;
}

Points ConfigurationPoints(const SmartphoneProduct& phone);

} // namespace corvane::logic::presentations
