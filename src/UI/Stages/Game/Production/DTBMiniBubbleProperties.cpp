/*
 * Plays one flight each time the node is activated, then deactivates it. Being inactive is also
 * what marks the bubble as free for reuse in the pool of `DesignTechnologyBugsMiniBubbles`.
 */
#include "UI/Stages/Game/Production/DTBMiniBubbleProperties.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Services/AudioProperties.h"

namespace corvane::ui {

namespace {

/// A stretch of the flight, which goes on from the height and opacity that the last one reached.
struct Phase {
    float seconds;
    float lift;
    float fadeSeconds;
    float opacity;
};

// The bubble pops up to 0.5, sinks to 0.4 and then rises to 4.4 as it fades, 1.9 seconds in all.
constexpr Phase Flight[] = {{0.4f, 0.5f, 0.2f, 1}, {0.5f, 0.4f, 0.5f, 1}, {1, 4.4f, 0.5f, 0}};

float SmoothStep(float t) {
    // A phase's last frame can overshoot its end. Unclamped, t = 1.5 would give 0 and throw the
    // bubble back to its start.
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

} // namespace

void DTBMiniBubbleProperties::OnEnable() {
    // A reused bubble keeps the height and opacity it was hidden with, and `Animate` starts from
    // whatever it finds.
    lift.Set(0);
    SetOpacity(0);
    if (AudioProperties* audio = data::CorvaneData::handler->audioProperties)
        audio->PlaySound(AudioProperties::designAndTechnologyBubbles);
    StartCoroutine(Animate());
}

Routine DTBMiniBubbleProperties::Animate() {
    for (const Phase& phase : Flight) {
        const float startLift = lift.Value();
        const float startOpacity = Opacity();
        for (float elapsed = 0; elapsed < phase.seconds; co_await NextFrame{}) {
            elapsed += Time::DeltaTime();
            lift.Set(Lerp(startLift, phase.lift, SmoothStep(elapsed / phase.seconds)));
            SetOpacity(Lerp(startOpacity, phase.opacity, elapsed / phase.fadeSeconds));
        }
    }
    SetActive(false);
}

} // namespace corvane::ui
