/*
 * Changes a node's property in steps: each Do function takes the present value as its start and
 * wraps the setter, and Tween either hands over the end at once or starts a routine that calls the
 * step once a frame. The setters hold references to their node, not copies.
 */
#include "Services/Tweens.h"

#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Services/Routines.h"

namespace corvane {

namespace {

Routine Interpolate([[maybe_unused]] Node& owner, std::function<void(float)> step, float duration,
                    Easing easing) {
    // With a duration of 2 and frames of 0.5, timer is 0, 0.25, 0.5 and 0.75 before the final
    // call.
    for (float timer = 0; timer < 1; timer += Time::DeltaTime() / duration) {
        step(Clamp01(float(Easings::DoEase(easing, timer))));
        co_await EndOfFrame{};
    }
    // The loop can pass 1 without a step there, so this call makes the end exact.
    step(1);
}

} // namespace

void Tween(Node& node, std::function<void(float)> step, float duration, Easing easing) {
    if (duration > 0)
        Routines::StartRoutine(Interpolate(node, std::move(step), duration, easing));
    else
        step(1);
}

void DoFade(Node& node, float opacity, float duration, Easing easing) {
    Tween(
        node, [&node](float value) { node.SetOpacity(value); }, node.Opacity(), opacity, duration, easing);
}

void DoColor(Graphic& graphic, Color color, float duration, Easing easing) {
    const auto setter = [&graphic](Color value) { graphic.SetColor(value); };
    Tween(graphic, setter, graphic.GetColor().value_or(Color()), color, duration, easing);
}

void DoScale(Node& node, float scale, float duration, Easing easing) {
    Tween(
        node, [&node](float value) { node.SetScale(value); }, node.Scale(), scale, duration, easing);
}

void DoLocalMoveX(Node& node, float x, float duration, Easing easing) {
    // y is read again at each step, so a vertical tween can run at the same time.
    const auto setter = [&node](float value) { node.SetPosition({value, node.Position().y}); };
    Tween(node, setter, node.Position().x, x, duration, easing);
}

void DoLocalMoveY(Node& node, float y, float duration, Easing easing) {
    const auto setter = [&node](float value) { node.SetPosition({node.Position().x, value}); };
    Tween(node, setter, node.Position().y, y, duration, easing);
}

void DoAnchorPosition(Node& node, Vector2 position, float duration, Easing easing) {
    const auto setter = [&node](Vector2 value) { node.SetPosition(value); };
    Tween(node, setter, node.Position(), position, duration, easing);
}

} // namespace corvane
