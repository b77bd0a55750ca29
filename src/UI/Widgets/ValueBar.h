// A bar from 0 to 100 that is red up to 33, amber up to 66 and green above.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

class ValueBar : public Bar {
public:
    static Color ColorForPercent(float percent);

    /// The percent last set, which the fill may still be on its way to.
    float Percent() const { return percent_; }
    /// Glides there in a second, from the percent last set.
    void SetPercent(float percent) { GlideTo(percent, ColorForPercent(percent)); }
    /// The same, ending in a colour of the caller's choice.
    void GlideTo(float percent, Color color);
    void SetImmediate(float percent);

protected:
    /// Ends on exactly `target` and the colour `to`.
    Routine ChangeValueSmoothly(float target, Color to, float start, float duration);

    float percent_ = 0;
    RoutineHandle animation_;

private:
    void Draw(float percent, Color color);
};

} // namespace corvane::ui
