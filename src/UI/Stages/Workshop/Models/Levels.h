// How the models read a design's levels. Saved levels may be anything, so all of this clamps.
#pragma once

#include <vector>

namespace corvane::ui {

/// One blend weight for each level.
class Weights {
public:
    Weights(std::initializer_list<float> weights) : weights_(weights) {}
    /// `count` even steps.
    static Weights Even(int count, float first, float last);

    int LastLevel() const { return int(weights_.size()) - 1; }
    int Nearest(int level) const;
    float operator[](int level) const { return weights_[Nearest(level)]; }

private:
    std::vector<float> weights_;
};

/// The colour to show when `color` is switched off: the last other one that is on, or else the first of all.
int FallbackColor(int color, const std::vector<int>& activeColors);

} // namespace corvane::ui
