/*
 * Prices a paid presentation and measures a device against its level tables. `LevelSum` adds the
 * points of the chosen levels beside the best value of the same tables, and `Result` turns the two
 * sums into a percentage. A phone reports the points stored in the product and takes only its
 * percentages from there.
 */
#include "Logic/Marketing/Presentations.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"

#include <algorithm>
#include <cmath>

namespace corvane::logic::presentations {

bool AnyDeviceInProduction(const CorvaneLogic& logic) {
    // The phone is recognised by its remaining build days, the other families by their production
    // slots.
    bool any = logic.workshop.buildDays > 0;
    ForEachFamily(
        [&]<class Family>(Family) { any = any || logic.currentProfile->products.*Family::InProduction; });
    return any;
}

Offer CalculateOffer(const ProductBase& device) {
    // A batch of 10,000 at 300 each gives a price of 150,000, and 7.5 followers are rounded up to
    // 8.
    const double share = double(device.ProductionCost()) * device.numberOfCopies * 0.05;
    const std::int64_t price = ToLong(std::ceil(std::max(0.0, share)));
    return {price, ToInt(std::ceil(double(price) / 20'000))};
}

void LevelSum::Add(const std::vector<float>& table, int level) {
    // A level outside the table counts as its nearest end. The table must not be empty.
    points_ += table.at(std::size_t(Clamp(level, 0, int(table.size()) - 1)));
    maximum_ += std::max(std::ranges::max(table), 0.0f);
}

Gauge LevelSum::Result() const {
    // 30 points of a possible 40 give 75 percent. A maximum of 0 gives 0 instead of a division by
    // zero.
    return {points_, maximum_ > 0 ? Clamp01(points_ / maximum_) * 100 : 0};
}

Points ConfigurationPoints(const SmartphoneProduct& phone) {
    const auto& tables = data::CorvaneData::handler->smartphone;
    LevelSum design;
    LevelSum technology;
    for (const data::Parameter& parameter : phone.properties.Parameters()) {
        // These are chosen for the own system, which a phone takes as one level.
        if (data::IsOpSystemFeature(parameter))
            continue;
        design.Add(tables.designPoints[parameter], phone.properties[parameter]);
        technology.Add(tables.technologyPoints[parameter], phone.properties[parameter]);
    }
    return {{phone.designPoints, design.Result().percent},
            {phone.technologyPoints, technology.Result().percent}};
}

} // namespace corvane::logic::presentations
