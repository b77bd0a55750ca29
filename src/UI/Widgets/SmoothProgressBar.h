// A banded bar that jumps to its value or glides there from what it shows.
#pragma once

#include "UI/Widgets/ValueBar.h"

namespace corvane::ui {

class SmoothProgressBar : public ValueBar {
public:
    /// Empty when `max` is not positive.
    void SetProgress(int current, int max, bool animate);
    void SetPercent(float percent, bool animate);

    /// Of a glide, in seconds.
    float duration = 1;

protected:
    /// Hiding ends a glide, which must not leave the bar half way.
    void OnDisable() override { SetImmediate(percent_); }
};

} // namespace corvane::ui
