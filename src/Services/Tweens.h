// Moves a node's property to a target, at once (duration 0) or over time on the routine host.
// A tween cannot be stopped. It goes on while its node is hidden and ends when the node is destroyed.
#pragma once

#include "Engine/Widgets.h"
#include "Services/Easings.h"

namespace corvane {

/// Calls `step` with the eased progress, from 0 at once to exactly 1 at the end. Overshoot is cut off.
void Tween(Node& node, std::function<void(float)> step, float duration, Easing easing);

/// Hands `setter` the values from `start` to exactly `end`: numbers, vectors or colours.
template <class T, class Setter>
void Tween(Node& node, Setter setter, T start, T end, float duration, Easing easing) {
    Tween(
        node, [=](float t) { setter(t == 1 ? end : start + (end - start) * t); }, duration, easing);
}

void DoFade(Node& node, float opacity, float duration, Easing easing = Easing::Linear);
void DoColor(Graphic& graphic, Color color, float duration, Easing easing = Easing::Linear);
void DoScale(Node& node, float scale, float duration, Easing easing = Easing::Linear);
void DoLocalMoveX(Node& node, float x, float duration, Easing easing = Easing::Linear);
void DoLocalMoveY(Node& node, float y, float duration, Easing easing = Easing::Linear);
void DoAnchorPosition(Node& node, Vector2 position, float duration, Easing easing = Easing::Linear);

} // namespace corvane
