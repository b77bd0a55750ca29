// Lets a mini bubble rise from a desk for each point that the team earns and each bug that it fixes.
#pragma once

#include "Engine/Node.h"

#include <array>

namespace corvane::ui {

class DTBMiniBubbleProperties;

class DesignTechnologyBugsMiniBubbles : public Node {
public:
    /// Points are rounded up, and the bubbles come one by one. Does nothing while hidden.
    void CreateMiniBubble(int officeLevel, float design, float technology, int bugs);
    /// Takes away the bubbles in the air and those still to come.
    void DestroyPrefab();

    /// The desks that bubbles start from at an office level, in fractions of its picture. A level without
    /// any does not exist.
    std::function<std::vector<Vector2>(int)> positions = [](int) { return std::vector<Vector2>(); };

protected:
    void OnDisable() override { DestroyPrefab(); }

private:
    static constexpr std::array KindNames{"design", "technology", "bugs"};
    using Counts = std::array<int, KindNames.size()>;

    Routine CreationRoutine(std::vector<Vector2> desks, Counts counts);
    /// Null when as many of the kind are in the air as the eye can follow.
    DTBMiniBubbleProperties* GetObjectFromPool(std::size_t kind);

    std::array<std::vector<DTBMiniBubbleProperties*>, KindNames.size()> pools_;
};

} // namespace corvane::ui
