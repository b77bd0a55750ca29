// The rules of a presentation: which device it shows, how that measures up and what a paid one costs.
#pragma once

#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/Products/Families.h"

namespace corvane::logic::presentations {

/// A device's points of one kind.
struct Gauge {
    float points = 0;
    /// How close its design comes to the best that its family can reach, from 0 to 100.
    float percent = 0;
};

struct Points {
    Gauge design;
    Gauge technology;
};

struct Offer {
    std::int64_t price = 0;
    int followers = 0;
};

/// False while the team works on a contract or on the own system.
bool AnyDeviceInProduction(const CorvaneLogic& logic);
/// Five percent of the batch's cost, for a follower per 20,000.
Offer CalculateOffer(const ProductBase& device);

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

/// Sums the points of a design's levels, and those of the best level of each parameter.
class LevelSum {
public:
    void Add(const std::vector<float>& table, int level);
    Gauge Result() const;

private:
    float points_ = 0;
    float maximum_ = 0;
};

template <template <class> class Record, class Extras>
Points ConfigurationPoints(const FamilyProduct<Record, Extras>& device) {
    const auto& tables = FamilyParameters<Record>::Tables();
    LevelSum design;
    LevelSum technology;
    for (const data::Parameter& parameter : FamilyParameters<Record>::Names()) {
        design.Add(tables.designPoints[parameter], device.properties[parameter]);
        technology.Add(tables.technologyPoints[parameter], device.properties[parameter]);
    }
    return {design.Result(), technology.Result()};
}

/// A phone in production carries its team's points, which have no maximum. Its levels give the percentages.
Points ConfigurationPoints(const SmartphoneProduct& phone);

} // namespace corvane::logic::presentations
