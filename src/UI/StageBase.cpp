/*
 * Runs the showing or hiding of a screen as a routine on the shared host, where it outlasts the
 * screen's being hidden.
 */
#include "UI/StageBase.h"

#include "Services/Routines.h"
#include "Services/Tweens.h"

namespace corvane::ui {

void StageBase::Activity(float result, float duration, Easing easing) {
    Routines::StartRoutine(ActivityRoutine(result, duration, easing));
}

Routine StageBase::ActivityRoutine(float result, float duration, Easing easing) {
    const bool showing = result == 1;
    // A screen is shown before its fade starts, but hidden only after the fade's full duration.
    if (showing)
        SetActive(true);
    if (duration > 0) {
        DoFade(*this, result, duration, easing);
        co_await Seconds{duration};
    }
    if (!showing)
        SetActive(false);
}

} // namespace corvane::ui
