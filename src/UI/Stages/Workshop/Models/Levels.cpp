/*
 * Turns any saved level into a valid entry of a weight list, and picks a substitute colour.
 */
#include "UI/Stages/Workshop/Models/Levels.h"

#include <algorithm>

namespace corvane::ui {

// `count` must be at least 2, as the steps divide by count - 1. Even(11, 0, 100) gives 0, 10, 20
// and so on to 100.
Weights Weights::Even(int count, float first, float last) {
    Weights even{};
    for (int level = 0; level < count; ++level)
        even.weights_.push_back(first + (last - first) * float(level) / float(count - 1));
    return even;
}

int Weights::Nearest(int level) const {
    return std::clamp(level, 0, LastLevel());
}

// With {1, 4, 6} on, switching off 6 gives 4, and switching off 4 gives 6.
int FallbackColor(int color, const std::vector<int>& activeColors) {
    if (activeColors.empty())
        return 0;
    if (activeColors.back() != color)
        return activeColors.back();
    return activeColors.size() > 1 ? activeColors[activeColors.size() - 2] : 0;
}

} // namespace corvane::ui
