#include "Logic/Marketing/Presentations.h"

#include "Engine/Numbers.h"

#include <algorithm>
#include <cmath>

namespace corvane::logic::presentations {

bool AnyDeviceInProduction(const CorvaneLogic& logic) {
    bool any = logic.workshop.buildDays > 0;
    ForEachFamily(
        [&]<class Family>(Family) { any = any || logic.currentProfile->products.*Family::InProduction; });
    return any;
}

Offer CalculateOffer(const ProductBase& device) {
    const double share = double(device.ProductionCost()) * device.numberOfCopies * 0.05;
    const std::int64_t price = ToLong(std::ceil(std::max(0.0, share)));
    return {price, ToInt(std::ceil(double(price) / 20'000))};
}

float Percent(float points, float maximum) {
    return maximum > 0 ? Clamp01(points / maximum) * 100 : 0;
}

void AddLevel(float& points, float& maximum, const std::vector<float>& table, int level) {
    points += table.at(std::size_t(Clamp(level, 0, int(table.size()) - 1)));
    maximum += std::max(std::ranges::max(table), 0.0f);
}

Points ConfigurationPoints(const SmartphoneProduct& phone) {
    return {phone.designPoints, phone.technologyPoints, DESIGN_MAX_TOTAL, TECH_MAX_TOTAL};
}

} // namespace corvane::logic::presentations
