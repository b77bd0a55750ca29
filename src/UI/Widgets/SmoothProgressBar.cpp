/*
 * Turns progress into a percentage, 3 of 4 into 75, and shows it at once or through a coroutine.
 */
#include "UI/Widgets/SmoothProgressBar.h"

#include "Engine/Numbers.h"

namespace corvane::ui {

void SmoothProgressBar::SetProgress(int current, int max, bool animate) {
    SetPercent(max > 0 ? Clamp01(float(current) / float(max)) * 100 : 0, animate);
}

void SmoothProgressBar::SetPercent(float percent, bool animate) {
    // Kept before a glide starts, since OnDisable jumps to it.
    percent_ = Clamp(percent, 0.0f, 100.0f);
    if (!animate || !ActiveInHierarchy())
        return SetImmediate(percent_);
    animation_.Stop();
    animation_ =
        StartCoroutine(ChangeValueSmoothly(percent_, ColorForPercent(percent_), Value() * 100, duration));
}

} // namespace corvane::ui
