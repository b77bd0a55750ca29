/*
 * Tests number helpers that stop at the limits of their type instead of overflowing, and the two
 * ways of rounding: to even for calculations, away from zero for text.
 */
#include "Engine/Numbers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Numbers, CastsAndSumsStopAtTheEnds) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(ToLong(0x1p63), INT64_MAX);
    EXPECT_EQ(SaturatingAdd(INT64_MIN, -1), INT64_MIN);
    // The true result, 2^63, is one more than INT64_MAX.
    EXPECT_EQ(SaturatingSubtract(0, INT64_MIN), INT64_MAX);
    EXPECT_EQ(SaturatingMultiply(INT64_MAX, -2), INT64_MIN);
    EXPECT_EQ(SaturatingMultiply(INT64_MIN, -1), INT64_MAX);
}

TEST(Numbers, HalvesRoundToEvenInRulesAndAwayFromZeroInText) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    // 8.45f is stored as roughly 8.4499998 yet must give 8.5, so rounding the stored value
    // directly would fail. A result of zero loses its minus sign.
    const std::tuple<float, int, int, const char*> cases[] = {
        {8.45f, 1, 1, "8.5"}, {-0.25f, 1, 1, "-0.3"}, {-0.04f, 1, 1, "0.0"}, {9.96f, 1, 1, "10.0"},
        {100, 0, 2, "100"},   {1.5f, 0, 2, "1.5"},    {100, 0, 0, "100"},
    };
    for (const auto& [value, minDecimals, maxDecimals, text] : cases)
        EXPECT_EQ(NumberText(value, minDecimals, maxDecimals), text);
    EXPECT_EQ(NumberText(0.1f), "0.1");
    EXPECT_EQ(NumberText(1e7f), "10000000");
}

} // namespace
} // namespace corvane
