// The worth of everything that the company has unlocked for its smartphones.
#include "Logic/CorvaneLogic.h"

#include "Data/CorvaneData.h"

#include <algorithm>

namespace corvane::logic {

namespace {

// A toggle's value is its index, 0 or 1. Other levels count from 1, so level 3 reads entry 2,
// while 0 and 1 both read entry 0.
int UnlockedIndex(const Products& products, const data::Parameter& parameter) {
    if (parameter.IsChoice())
        return products.OpenedOptions(parameter.name);
    const int opened = products.smartphonePropertiesOpened[parameter];
    return parameter.IsToggle() ? opened : std::max(opened - 1, 0);
}

// Adds one entry per parameter, the one for its unlocked level, not the entries below it. An index
// beyond a parameter's list makes `at` throw.
float SumUnlocked(const Products& products, const data::SmartphoneProperties<std::vector<float>>& table) {
    float sum = 0;
    for (const data::Parameter& parameter : table.Parameters())
        if (!data::IsOpSystemFeature(parameter))
            sum += table[parameter].at(std::size_t(UnlockedIndex(products, parameter)));
    return sum;
}

} // namespace

float CorvaneLogic::DesignOfAllImprovements() const {
    return SumUnlocked(currentProfile->products, data::CorvaneData::handler->smartphone.designPoints);
}

float CorvaneLogic::TechnologyOfAllImprovements() const {
    return SumUnlocked(currentProfile->products, data::CorvaneData::handler->smartphone.technologyPoints);
}

} // namespace corvane::logic
