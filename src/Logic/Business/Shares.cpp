/*
 * Values a company as a weighted sum of its assets and prices shares as a percentage of that
 * value.
 */
#include "Logic/Business/Shares.h"

#include "Engine/Numbers.h"

#include <algorithm>

namespace corvane::logic::shares {

std::int64_t Valuation(const Assets& assets) {
    float value = assets.design * 10'000 * 3;
    value += assets.technology * 10'000;
    value += assets.teamSkills * 10'000;
    value += float(assets.officePrice);
    value += assets.followers * 50'000;
    value += float(SaturatingMultiply(assets.money, 2));
    return std::max<std::int64_t>(ToLong(value), 0);
}

std::int64_t Price(int percent, std::int64_t valuation) {
    // The float matters: in whole numbers 25 / 100 would be 0.
    return ToLong(float(percent) / All * float(valuation));
}

} // namespace corvane::logic::shares
