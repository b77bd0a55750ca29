// Conversions that cannot overflow, and number texts that ignore the system's locale.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace corvane {

/// Truncates toward zero and stops at the ends of the integer's range. NaN gives 0.
template <class Integer>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value <= double(Limits::min()))
        return Limits::min();
    return value >= double(Limits::max()) ? Limits::max() : Integer(value);
}

constexpr int ToInt(double value) {
    return Saturate<int>(value);
}

constexpr std::int64_t ToLong(double value) {
    return Saturate<std::int64_t>(value);
}

/// Halves go to the even neighbour.
float Round(float value);
int RoundToInt(float value);
int CeilToInt(float value);
int FloorToInt(float value);

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b);
std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b);

/// Unlike std::clamp it allows `low` above `high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `t` is held between 0 and 1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The shortest plain decimal text that reads back as the same float: "100", "7.5".
std::string NumberText(float value);

/// Between `minDecimals` and `maxDecimals` digits after the point, with halves rounded away from zero.
/// The pattern "0.0" is (1, 1) and "0.##" is (0, 2).
std::string NumberText(float value, int minDecimals, int maxDecimals);

} // namespace corvane
