// The checks that the balance tables must pass before the game starts.
#include "Data/Balance/Balance.h"

#include "Engine/Numbers.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

namespace corvane::data {

namespace {

/// One parameter's entries in all the tables of its family.
struct Row {
    // The references point into the tables under check, so a row must not outlive them. `labels`
    // is the number of levels that have a name, and the lists are measured against it.
    const Parameter& parameter;
    std::string title;
    std::size_t labels;
    const std::vector<float>&baseCosts, &design, &technology, &money, &research;
    int opened, maxValue;
};

// The two flags start as false, so a family given by name alone gets the production cost check and
// no extra choice entry.
struct Rules {
    const char* family;
    /// Laptops and VR headsets are rated by performance models, the others through the smartphone's tables.
    bool hasPerformanceModel = false;
    /// The company's valuation reads a choice group's points at its number of opened options.
    bool choicesHaveExtraPoints = false;
};

// The title names the table and parameter in the exception. Callers build the message even when
// the check holds, so the loops over levels format theirs only on failure.
void Check(bool holds, const std::string& title, std::string_view message) {
    if (!holds)
        throw std::logic_error(title + std::string(message));
}

// Zero passes; NaN, infinities and negative numbers do not.
bool IsAmount(float value) {
    return std::isfinite(value) && value >= 0;
}

/// Prices are paid as 32-bit integers.
bool IsPrice(float value) {
    // The bound is strict because 2^31 itself does not fit. The largest float below it is
    // 2147483520, which does.
    return IsAmount(value) && value < 0x1p31f;
}

// The length is checked first, then the first invalid value is reported.
void CheckList(const std::string& title, const std::vector<float>& list, std::size_t length,
               bool (*isValid)(float)) {
    Check(list.size() == length, title, ": inconsistent array lengths");
    if (const auto invalid = std::ranges::find_if_not(list, isValid); invalid != list.end())
        throw std::logic_error(fmt::format("{}: invalid value {}", title, *invalid));
}

// This must run before the other row checks: they index the lists by level and compare values,
// relying on the lengths and finite numbers established here.
void CheckLists(const Row& row, const Rules& rules) {
    Check(row.labels > 1, row.title, rules.hasPerformanceModel ? ": no configured levels" : ": no levels");
    // The bool adds 0 or 1. A smartphone choice with 4 options needs 5 entries, since with all 4
    // opened the entry at index 4 is read.
    const std::size_t points = row.labels + (rules.choicesHaveExtraPoints && row.parameter.IsChoice());
    for (const std::vector<float>* list : {&row.baseCosts, &row.design, &row.technology})
        CheckList(row.title, *list, points, IsAmount);
    // The price lists get no extra entry, even for a choice.
    CheckList(row.title, row.money, row.labels, IsPrice);
    CheckList(row.title, row.research, row.labels, IsAmount);
}

// A toggle has two labels, a maximum of 1 and may start at 0. A list with 5 labels has a maximum
// of 5 and must start between 1 and 5, so that level 0 can always be chosen.
void CheckOpened(const Row& row, const Rules& rules) {
    const bool toggle = row.parameter.IsToggle();
    const bool shaped = toggle ? row.maxValue == 1 && row.labels == 2 : row.maxValue == int(row.labels);
    Check(shaped && row.opened >= (toggle ? 0 : 1) && row.opened <= row.maxValue, row.title,
          rules.hasPerformanceModel ? ": invalid max/opened" : ": invalid maxValue/opened/control");
}

// Toggles may be free in families without a performance model.
void CheckUpgradesCost(const Row& row, const Rules& rules) {
    if (row.parameter.IsToggle() && !rules.hasPerformanceModel)
        return;
    const char* message = rules.hasPerformanceModel ? "upgrades must cost money and EP"
                                                    : "regular upgrade must cost money and research";
    // A list starts with at least one opened level, so its entry 0, the step from 0 to 1, is never
    // bought and may be zero. A toggle can start at 0, so its entry 0 counts.
    for (std::size_t level = row.parameter.IsToggle() ? 0 : 1; level < row.labels; ++level)
        if (row.money[level] <= 0 || row.research[level] <= 0)
            throw std::logic_error(fmt::format("{}[{}]: {}", row.title, level, message));
}

// The base cost must be three times the sum of both kinds of points, within one millionth. Design
// 2 and technology 3 require a cost of 15, give or take 0.000015.
void CheckProductionCost(const Row& row) {
    // With cost and points both zero the relative tolerance is zero too, and `>=` would reject the
    // exact match. This tiny floor lets it pass.
    constexpr float floor = 8 * std::numeric_limits<float>::denorm_min();
    for (std::size_t level = 0; level < row.labels; ++level) {
        const float cost = row.baseCosts[level];
        const float points = 3 * (row.design[level] + row.technology[level]);
        if (std::abs(points - cost) >= std::max(std::max(cost, points) * 0.000001f, floor))
            throw std::logic_error(fmt::format("{}[{}]: inconsistent production cost", row.title, level));
    }
}

// Stops at the first failure. For the smartphone, the flat parameter list also brings in the
// nested own system's features.
template <template <class> class Record>
void CheckRows(const LevelTables<Record>& levels, const ImproveTables<Record>& improve, const Rules& rules) {
    for (const Parameter& p : Record<int>::Parameters()) {
        const Row row{p,
                      fmt::format("{}.{}", rules.family, p.name),
                      levels.textValues[p].size(),
                      levels.baseCosts[p],
                      levels.designPoints[p],
                      levels.technologyPoints[p],
                      improve.moneyCosts[p],
                      improve.enhanceCosts[p],
                      levels.opened[p],
                      improve.maxValue[p]};
        // Keep this call first, since the later ones index by level without checking lengths.
        CheckLists(row, rules);
        CheckOpened(row, rules);
        CheckUpgradesCost(row, rules);
        if (!rules.hasPerformanceModel)
            CheckProductionCost(row);
    }
}

// `inWords` is the count as the error message spells it and must agree with `count`.
void CheckColors(const std::string& family, const PriceLists& prices, std::size_t count,
                 const char* inWords) {
    Check(prices.moneyCosts.size() == count && prices.enhanceCosts.size() == count, family,
          fmt::format(" colors: expected {} costs", inWords));
    // The first colour may be free, the rest must cost both money and research. The length check
    // above makes `begin() + 1` valid.
    for (const std::vector<float>* list : {&prices.moneyCosts, &prices.enhanceCosts})
        Check(std::ranges::all_of(*list, IsPrice) && *std::min_element(list->begin() + 1, list->end()) > 0,
              family, " colors: invalid cost");
}

} // namespace

// Each list needs exactly one entry for each HR level. Zero is accepted.
void Balance::ValidateHr() const {
    const auto check = [](const std::string& title, const HrUpgradePrices& prices) {
        CheckList(title, prices.moneyCosts, HrData::Levels, IsPrice);
        CheckList(title, prices.enhanceCosts, HrData::Levels, IsAmount);
    };
    check("HR.candidateCount", hr.candidateCount);
    check("HR.specialistQuality", hr.specialistQuality);
    check("HR.autoRefresh", hr.autoRefresh);
}

// Checks one family and throws `std::logic_error` at the first broken rule.
void Balance::Validate(Family family) const {
    switch (family) {
    case Family::Smartphone:
        return CheckRows(smartphone, smartphoneImprove,
                         {.family = "Smartphone", .choicesHaveExtraPoints = true});
    case Family::Headphones:
        return CheckRows(headphones, headphonesImprove, {"Headphones"});
    case Family::Laptop:
        CheckRows(laptop, laptopImprove, {.family = "Laptop", .hasPerformanceModel = true});
        // The row checks accept any number of labels above one, so the exact count is required
        // here.
        return Check(laptop.textValues.thickness.size() == 5, "Laptop", " frame requires level 0 through 4");
    case Family::SmartWatch:
        CheckColors("SmartWatch", smartWatchColors, 9, "nine");
        return CheckRows(smartWatch, smartWatchImprove, {"SmartWatch"});
    case Family::Television:
        CheckColors("Television", televisionColors, 3, "three");
        return CheckRows(television, televisionImprove, {"Television"});
    case Family::VR:
        // An opened level of 1 leaves only level 0 to choose. The row checks alone would also
        // accept a higher start.
        Check(vr.opened.bodyType == 1, "VR", " baseline must unlock only ARGlasses");
        return CheckRows(vr, vrImprove, {.family = "VR", .hasPerformanceModel = true});
    }
}

} // namespace corvane::data
