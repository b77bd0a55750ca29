// One row of the main screen's sales bars.
#pragma once

#include "Engine/JsonFwd.h"

#include <string>
#include <vector>

namespace corvane::logic {

struct ProductSalesProperties {
    void Describe(json::Fields& fields);

    std::vector<int> countCopiesInWeek;
    std::string name;
    float income = 0;
    float sold = 0;
    int soldPercent = 0;
    int index = 0;
};

} // namespace corvane::logic
