/*
 * Fades a popup in or out and, on a separate delayed routine, pauses the game clock. `Activity`
 * drives both: it sets the input block at once, then replaces whichever routines were still
 * running.
 */
#include "UI/Widgets/Warning.h"

#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Services/Routines.h"

#include <algorithm>

namespace corvane::ui {

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float PauseDelaySeconds = 0.25f;

} // namespace

Warning::Warning() {
    SetActive(false);
    SetOpacity(0);
}

void Warning::Activity(bool value) {
    SetInputBlocked(!value);
    activityRoutine_.Stop();
    activityRoutine_ = Routines::StartRoutine(ActivityRoutine(value));
    // A popup closed within the quarter second must not pause the clock afterwards.
    pauseRoutine_.Stop();
    if (value)
        pauseRoutine_ = Routines::StartRoutine(DelayPauseRoutine());
    else
        SetPauseAndOffice(false);
}

bool Warning::AnyOpenIn(const Node& root) {
    // Nothing under a hidden node is seen, so the search ends there.
    if (!root.ActiveSelf())
        return false;
    const auto* popup = dynamic_cast<const Warning*>(&root);
    return (popup && popup->IsOpen()) ||
           std::ranges::any_of(root.Children(), [](const Node* child) { return AnyOpenIn(*child); });
}

Button& Warning::AddCloseButton(std::string name) {
    Button& button = Add<Button>(std::move(name));
    button.Clicked += [this] { Activity(false); };
    return button;
}

Routine Warning::ActivityRoutine(bool showing) {
    if (showing)
        SetActive(true);
    // Starting from the current opacity lets a fade that is reversed halfway continue without a
    // jump.
    const float start = Opacity();
    const float target = showing ? 1 : 0;
    for (float elapsed = 0; elapsed < FadeSeconds; co_await NextFrame{}) {
        // Unscaled time keeps the fade independent of the time scale.
        elapsed += Time::UnscaledDeltaTime();
        SetOpacity(Lerp(start, target, elapsed / FadeSeconds));
    }
    // The last step can overshoot `FadeSeconds`, so the end value is set exactly.
    SetOpacity(target);
    if (!showing)
        SetActive(false);
}

Routine Warning::DelayPauseRoutine() {
    co_await RealSeconds{PauseDelaySeconds};
    SetPauseAndOffice(true);
}

void Warning::SetPauseAndOffice(bool shown) {
    const bool playing = gameStage && gameStage->ActiveSelf() && !InTutorial();
    if (shown || playing)
        PauseTimeEvent(shown);
    if (office)
        office->SetActive(!shown);
}

} // namespace corvane::ui
