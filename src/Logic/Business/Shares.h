// The rules of the company's own shares, which are traded in whole percent.
#pragma once

#include <cstdint>

namespace corvane::logic::shares {

constexpr int All = 100;
/// The founder never sells these.
constexpr int Kept = 25;

/// What the market sees in a company.
struct Assets {
    /// The points of all smartphone improvements.
    float design = 0;
    float technology = 0;
    float teamSkills = 0;
    std::int64_t officePrice = 0;
    float followers = 0;
    std::int64_t money = 0;
};

/// The value of all shares. A debt lowers it, down to 0.
std::int64_t Valuation(const Assets& assets);
std::int64_t Price(int percent, std::int64_t valuation);

} // namespace corvane::logic::shares
