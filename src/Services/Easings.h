// The easing curves, which turn an animation's progress from 0 to 1 into the share of the way covered.
#pragma once

namespace corvane {

/// After `Linear`, each family of curves comes as in, out and in-out.
enum class Easing {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easings {

/// Neither `t` nor the result is clamped: the back and elastic curves overshoot.
double DoEase(Easing easing, float t);

} // namespace Easings

} // namespace corvane
