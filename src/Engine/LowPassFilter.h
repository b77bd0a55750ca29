// Takes the treble out of one channel of sound, at 12 dB an octave above the cutoff.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

/// A state-variable filter, since that form stays smooth while its cutoff moves.
class LowPassFilter {
public:
    void Tune(float cutoff, int rate) {
        gain_ = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff / float(rate), 0.0001f, 0.49f));
    }

    float Filter(float sample) {
        const float band =
            (band_ + gain_ * (sample - low_)) / (1 + gain_ * (gain_ + std::numbers::sqrt2_v<float>));
        const float low = low_ + gain_ * band;
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        return low;
    }

private:
    float gain_ = 0;
    float band_ = 0;
    float low_ = 0;
};

} // namespace corvane
