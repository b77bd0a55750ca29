/*
 * Computes easing curves from a table of ten families, each given by its in curve and, where it
 * differs, the curve for in-out. DoEase splits the enum value into family and variant and gets the
 * rest by mirroring. The table therefore has to keep the order of the enum, with three values to a
 * row.
 */
#include "Services/Easings.h"

#include <array>
#include <cmath>
#include <numbers>

namespace corvane::Easings {

namespace {

constexpr double CONST1 = 1.70158;
constexpr double CONST2 = CONST1 * 1.525;
constexpr double CONST4 = 2 * std::numbers::pi / 3;
constexpr double CONST5 = 2 * std::numbers::pi / 4.5;
constexpr double CONSTN = 7.5625;
constexpr double CONSTD = 2.75;

double Sine(double x) {
    return 1 - std::cos(x * std::numbers::pi / 2);
}

template <int Exponent>
double Power(double x) {
    return std::pow(x, Exponent);
}

double Expo(double x) {
    // 2^-10 is about 0.001 and not 0, so the start is set by hand.
    return x == 0 ? 0 : std::exp2(10 * x - 10);
}

double Circ(double x) {
    return 1 - std::sqrt(1 - x * x);
}

double Back(double x, double overshoot) {
    return x * x * ((overshoot + 1) * x - overshoot);
}

double Elastic(double x, double phase, double frequency) {
    return x == 0 || x == 1 ? x : -std::exp2(10 * x - 10) * std::sin((10 * x - phase) * frequency);
}

double Bounce(double x) {
    // The bounce is worked out as an out curve and then mirrored: x = 0.5 gives fall = 0.5, which
    // lies on the second arc at 0.7656, so the result is 0.2344.
    const double fall = 1 - x;
    const auto arc = [fall](double centre, double top) {
        return CONSTN * std::pow(fall - centre / CONSTD, 2) + top;
    };
    if (fall < 1 / CONSTD)
        return 1 - arc(0, 0);
    if (fall < 2 / CONSTD)
        return 1 - arc(1.5, 0.75);
    return 1 - (fall < 2.5 / CONSTD ? arc(2.25, 0.9375) : arc(2.625, 0.984375));
}

/// The out curve mirrors the in curve; the in-out curve joins `half` to its mirror image.
struct Family {
    double (*in)(double);
    double (*half)(double) = in;
};

constexpr std::array<Family, 10> Families{{
    {Sine},
    {Power<2>},
    {Power<3>},
    {Power<4>},
    {Power<5>},
    {Expo},
    {Circ},
    {[](double x) { return Back(x, CONST1); }, [](double x) { return Back(x, CONST2); }},
    {[](double x) { return Elastic(x, 10.75, CONST4); }, [](double x) { return Elastic(x, 11.125, CONST5); }},
    {Bounce},
}};

} // namespace

double DoEase(Easing easing, float t) {
    const double x = t;
    if (easing == Easing::Linear)
        return x;
    // OutQuad is 5, so its index is 4: family 1, variant 1. At t = 0.5 that gives 1 - 0.5^2 =
    // 0.75.
    const std::size_t index = std::size_t(easing) - 1;
    const Family& family = Families.at(index / 3);
    switch (index % 3) {
    case 0:
        return family.in(x);
    case 1:
        return 1 - family.in(1 - x);
    default:
        // The halves meet at 0.5 because `half` is 1 at 1. For InOutQuad, t = 0.75 gives 1 - 0.5^2
        // / 2 = 0.875.
        return x < 0.5 ? family.half(2 * x) / 2 : 1 - family.half(2 - 2 * x) / 2;
    }
}

} // namespace corvane::Easings
