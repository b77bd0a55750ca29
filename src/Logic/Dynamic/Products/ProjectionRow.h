// One row of a projection table, and the straight scale that smart watches and televisions share.
#pragma once

#include "Data/Properties/SmartphoneProperties.h"
#include "Engine/Numbers.h"
#include "Engine/Strings.h"

namespace corvane::logic {

struct ProjectionRow {
    /// The device's parameter and its top level.
    std::string_view source;
    int top;
    /// The level that the top one gives to each of the smartphone's `targets`, named with spaces between.
    int last;
    std::string_view targets;
};

/// Halves go to the even level. A level beyond the top scales on.
inline int ScaleLinearly(int level, int top, int last) {
    return RoundToInt(float(level) * float(last) / float(top));
}

/// A smartphone level that no row names stays 0.
template <class Levels, class Rows, class Scale>
data::SmartphoneProperties<int> Project(const Levels& levels, const Rows& rows, Scale scale) {
    data::SmartphoneProperties<int> phone;
    for (const ProjectionRow& row : rows)
        for (std::string_view target : Split(row.targets, ' '))
            phone[target] = scale(levels[row.source], row.top, row.last);
    return phone;
}

} // namespace corvane::logic
