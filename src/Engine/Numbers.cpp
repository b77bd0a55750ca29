/*
 * Rounds floats to integers through `ToInt`, holds 64-bit arithmetic at the ends of its range, and
 * writes decimals with `std::to_chars`.
 */
#include "Engine/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace corvane {

namespace {

using Limits = std::numeric_limits<std::int64_t>;

template <class Number, class... Precision>
std::string PlainText(Number value, Precision... precision) {
    // The largest float has 39 digits before the point, which leaves room for 55 decimals after a
    // sign and a point.
    std::array<char, 96> text;
    return {text.data(),
            std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, precision...).ptr};
}

} // namespace

float Round(float value) {
    return std::nearbyint(value);
}

int RoundToInt(float value) {
    return ToInt(Round(value));
}

int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum overflows only if both signs agree, so the sign of `b` tells which end was passed.
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? Limits::min() : Limits::max()) : sum;
}

std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (b > 0 ? Limits::min() : Limits::max()) : difference;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? ((a < 0) != (b < 0) ? Limits::min() : Limits::max())
                                                  : product;
}

std::string NumberText(float value) {
    return PlainText(value == 0 ? 0.0f : value);
}

std::string NumberText(float value, int minDecimals, int maxDecimals) {
    // Shifting the point in the text makes 8.45f a half, as the player reads it, not 8.4499998.
    const std::string shiftedText = NumberText(value) + 'e' + std::to_string(maxDecimals);
    double shifted = 0;
    std::from_chars(shiftedText.data(), shiftedText.data() + shiftedText.size(), shifted);

    // For 8.45 and one decimal, "8.45e1" reads as 84.5, rounds to 85 and gives 8.5.
    const double rounded = std::round(shifted) / std::pow(10.0, maxDecimals);
    // A small negative such as -0.04 rounds to -0, which would show a minus sign.
    std::string text = PlainText(rounded == 0 ? 0.0 : rounded, maxDecimals);
    // With (0, 2), "7.50" becomes "7.5", and "7.00" becomes "7." and then loses its point.
    // Counting decimals protects the zeros of "100".
    for (int decimals = maxDecimals; decimals > minDecimals && text.ends_with('0'); --decimals)
        text.pop_back();
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

} // namespace corvane
