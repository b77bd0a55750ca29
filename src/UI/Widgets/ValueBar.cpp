/*
 * Draws a percentage as fill and colour, either at once or through a routine that blends both over
 * a second. A new value stops the running routine first, so two never draw against each other.
 */
#include "UI/Widgets/ValueBar.h"

#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Services/Routines.h"

#include <utility>

namespace corvane::ui {

Color ValueBar::ColorForPercent(float percent) {
    return percent > 66   ? Color::Rgb(2, 198, 57)
           : percent > 33 ? Color::Rgb(255, 177, 0)
                          : Color::Rgb(237, 49, 38);
}

void ValueBar::GlideTo(float percent, Color color) {
    animation_.Stop();
    // The exchange stores the new target and hands the old one over as the start.
    animation_ =
        Routines::StartRoutine(ChangeValueSmoothly(percent, color, std::exchange(percent_, percent), 1));
}

void ValueBar::SetImmediate(float percent) {
    animation_.Stop();
    percent_ = percent;
    Draw(percent, ColorForPercent(percent));
}

Routine ValueBar::ChangeValueSmoothly(float target, Color to, float start, float duration) {
    // A bar without a colour yet takes the final one at once.
    const Color from = GetColor().value_or(to);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        const float t = elapsed / duration;
        Draw(Lerp(start, target, t), from + (to - from) * t);
        co_await NextFrame{};
    }
    Draw(target, to);
}

void ValueBar::Draw(float percent, Color color) {
    Set(percent / 100);
    SetColor(color);
}

} // namespace corvane::ui
