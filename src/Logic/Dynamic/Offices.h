// The offices that a company can buy, and the one that it works in.
#pragma once

#include "Engine/JsonFwd.h"

#include <vector>

namespace corvane::logic {

struct Office {
    void Describe(json::Fields& fields);

    int Level = 0;
    /// Seats for workers.
    int CountOfWorkers = 0;
    int CostInMoney = 0;
    float CostInEnhance = 0;
    /// For a month.
    int CostForRent = 0;
    bool Paid = false;
    bool Selected = false;
};

struct Offices {
    static Offices CreateDefault();
    /// Appends each level that the list lacks. Offices that it has are left as they are.
    void EnsureDefaults();
    void Describe(json::Fields& fields);

    std::vector<Office> OfficesList;
    /// The level in use.
    int Level = 1;
    /// The office selected on the office screen.
    int selectedIndex = 0;
};

} // namespace corvane::logic
