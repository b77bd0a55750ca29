/*
 * Holds the fixed table of offices and fills a company's list from it, for a new company through
 * CreateDefault or for an existing list through EnsureDefaults.
 */
#include "Logic/Dynamic/Offices.h"

#include "Engine/Json.h"

#include <algorithm>

namespace corvane::logic {

namespace {

// Rows that leave out the last two values keep both flags false, so only level 1 starts out paid
// and selected.
constexpr Office DefaultOffices[] = {
    {1, 6, 0, 0, 16'000, true, true},      {2, 9, 1'026'000, 2'100, 21'600},
    {3, 12, 2'280'000, 4'800, 48'000},     {4, 16, 6'080'000, 12'800, 128'000},
    {5, 22, 12'540'000, 26'400, 264'000},  {6, 30, 22'800'000, 48'000, 480'000},
    {7, 48, 60'000'000, 125'000, 480'000}, {8, 63, 115'000'000, 240'000, 480'000},
};

} // namespace

Offices Offices::CreateDefault() {
    Offices offices;
    offices.EnsureDefaults();
    return offices;
}

void Offices::EnsureDefaults() {
    // Matched by level, not position: a list with levels 1 and 3 gets level 2 after 3.
    for (const Office& office : DefaultOffices)
        if (std::ranges::find(OfficesList, office.Level, &Office::Level) == OfficesList.end())
            OfficesList.push_back(office);
}

void Office::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, Level, CountOfWorkers, CostInMoney, CostInEnhance, CostForRent, Paid, Selected);
}

void Offices::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, OfficesList, Level, selectedIndex);
}

} // namespace corvane::logic
