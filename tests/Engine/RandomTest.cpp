/*
 * Tests the random source with fixed seeds, so a failure can be repeated: the bounds of whole and
 * fractional draws, the replay of a seed, and the independence of a fork.
 */
#include "Engine/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace corvane {
namespace {

// Whole draws index lists, so a draw of `high` would read past the end of one.
TEST(Random, WholeDrawsReachTheLowEndAndStopBeforeTheHighOne) {
    const std::pair<int, int> ranges[] = {{0, 2}, {-3, 2}, {5, 6}, {INT32_MIN, INT32_MAX}};
    Random random(7);
    for (const auto& [low, high] : ranges) {
        std::set<int> seen;
        for (int draw = 0; draw < 2000; ++draw) {
            const int value = random.Range(low, high);
            ASSERT_TRUE(value >= low && value < high) << value << " from " << low << " to " << high;
            seen.insert(value);
        }
        // The widest range does not fit in an int, so the difference is taken in 64 bits. Only
        // narrow ranges can be expected to show every value in 2000 draws.
        if (std::int64_t(high) - low < 10) {
            EXPECT_EQ(seen.size(), std::size_t(high - low)) << "every value comes up, from " << low;
        }
    }
    // An empty or reversed range gives its low end.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 1), 4);
}

TEST(Random, ASeedReplaysItsDrawsAndAForkGoesItsOwnWay) {
    Random first(42), second(42);
    Random fork = first.Fork();
    // Keeps both generators on the same sequence of calls, in case forking itself takes a draw.
    second.Fork();
    int sameAsFork = 0;
    for (int draw = 0; draw < 100; ++draw) {
        const float value = first.Value();
        ASSERT_EQ(value, second.Value());
        ASSERT_TRUE(value >= 0 && value <= 1);
        // Unrelated sequences may still agree by chance, hence the allowance of four matches in
        // 100.
        sameAsFork += fork.Value() == value;
        const float between = first.Range(-2.5f, 2.5f);
        ASSERT_EQ(between, second.Range(-2.5f, 2.5f));
        ASSERT_TRUE(between >= -2.5f && between <= 2.5f);
    }
    EXPECT_LT(sameAsFork, 5);
}

} // namespace
} // namespace corvane
