/*
 * Checks the short form of amounts, which keeps at most one decimal, and the padding of numbers to
 * two digits.
 */
#include "Services/Functions.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Functions, AmountsAreCutNotRounded) {
    // 1999 is 1.999 thousand: cut it gives 1,9K, rounded it would give 2K. INT64_MIN has no
    // positive counterpart in 64 bits, so it tests the handling of the sign.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {-999, "-999"},
        {1000, "1K"},
        {1999, "1,9K"},
        {10'050, "10K"},
        {999'999, "999,9K"},
        {15'600'000, "15,6M"},
        {-2500, "-2,5K"},
        {3'000'000'000, "3B"},
        {INT64_MAX, "9,2P"},
        {INT64_MIN, "-9,2P"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Functions::CutIntValue(value), text);
}

TEST(Functions, MonthsHaveTwoDigits) {
    EXPECT_EQ(Functions::ToBinaryStroke(9), "09");
    EXPECT_EQ(Functions::ToBinaryStroke(10), "10");
}

} // namespace
} // namespace corvane
