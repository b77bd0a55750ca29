/*
 * Turns a batch of points and fixed bugs into bubbles, one every tenth of a second, at random
 * desks and in random order. Each batch runs as its own routine with its own counts, and all
 * batches share one pool for each kind. Bubbles return to the pool by deactivating themselves.
 */
#include "UI/Stages/Game/Production/DesignTechnologyBugsMiniBubbles.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "UI/Stages/Game/Production/DTBMiniBubbleProperties.h"

#include <algorithm>
#include <span>

namespace corvane::ui {

namespace {

constexpr float IntervalSeconds = 0.1f;
/// A large team earns hundreds of points a second, and every bubble makes a sound.
constexpr std::size_t MaxPoolSize = 12;

template <class T>
T AnyOf(const std::vector<T>& items) {
    // The list must not be empty. `CreateMiniBubble` checks the desks, and the loop in
    // `CreationRoutine` checks the kinds.
    return items[std::size_t(Rng().Range(0, int(items.size())))];
}

std::vector<std::size_t> KindsLeft(std::span<const int> counts) {
    std::vector<std::size_t> kinds;
    for (std::size_t kind = 0; kind < counts.size(); ++kind)
        if (counts[kind] > 0)
            kinds.push_back(kind);
    return kinds;
}

} // namespace

void DesignTechnologyBugsMiniBubbles::CreateMiniBubble(int officeLevel, float design, float technology,
                                                       int bugs) {
    if (!ActiveInHierarchy())
        return;
    const auto desks = positions(officeLevel);
    if (desks.empty())
        return Log::Error("Invalid office level.");
    StartCoroutine(CreationRoutine(desks, {CeilToInt(design), CeilToInt(technology), bugs}));
}

void DesignTechnologyBugsMiniBubbles::DestroyPrefab() {
    // The routines stop first, since one still running would bring up more bubbles after the
    // clearing.
    StopAllCoroutines();
    for (Node* bubble : Children())
        bubble->SetActive(false);
}

Routine DesignTechnologyBugsMiniBubbles::CreationRoutine(std::vector<Vector2> desks, Counts counts) {
    for (auto kinds = KindsLeft(counts); !kinds.empty(); kinds = KindsLeft(counts)) {
        const std::size_t kind = AnyOf(kinds);
        // The count drops even if the pool has no bubble to give. Such a point is skipped, not
        // delayed, and the routine ends after as many steps as there were points.
        --counts[kind];
        if (DTBMiniBubbleProperties* bubble = GetObjectFromPool(kind)) {
            // The place is set before activation, which starts the sound and the flight.
            bubble->SetPosition(AnyOf(desks));
            bubble->SetActive(true);
        }
        co_await Seconds{IntervalSeconds};
    }
}

DTBMiniBubbleProperties* DesignTechnologyBugsMiniBubbles::GetObjectFromPool(std::size_t kind) {
    auto& pool = pools_[kind];
    if (const auto free = std::ranges::find(pool, false, &Node::ActiveSelf); free != pool.end())
        return *free;
    // The limit holds for each kind separately, so up to 36 bubbles can be in the air.
    if (pool.size() == MaxPoolSize)
        return nullptr;
    return pool.emplace_back(&AddHidden<DTBMiniBubbleProperties>(KindNames[kind]));
}

} // namespace corvane::ui
