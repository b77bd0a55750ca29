/*
 * Pins the formulas for build time, rating, demand and daily sales to worked figures, through
 * plain functions that need no running company.
 */
#include "Logic/DeviceEconomy.h"

#include <gtest/gtest.h>

namespace corvane::logic::DeviceEconomy {

TEST(DeviceEconomy, BuildTimeGrowsWithTheRootOfThePoints) {
    // 67.5 points are 2.25 times 30, so the time is 60 × 1.5 = 90 days. Zero or negative points
    // take no time.
    for (const auto& [points, days] : {std::pair{30.0f, 60}, {67.5f, 90}, {31.0f, 61}, {0.0f, 0}, {-4.0f, 0}})
        EXPECT_EQ(BuildDays(points), days) << points;
}

TEST(DeviceEconomy, AHighPriceLowersTheScore) {
    // The figures fit score × √(score / (10 × markup)), capped at 10: a 5 at markup 1 gives 5 ×
    // √0.5 = 3.54. A markup of 0 must reach the cap too.
    const struct {
        float score, markup, expected;
    } cases[] = {{10, 1, 10}, {5, 1, 3.54f}, {5, 0.5f, 5}, {10, 0.1f, 10}, {2, 3, 0.52f}, {1, 0, 10}};
    for (const auto& [score, markup, expected] : cases)
        EXPECT_NEAR(PostMarkupRating(score, markup), expected, 0.005) << score << " at " << markup;
    EXPECT_EQ(RoundRating(7.25f), 7.3f);
    EXPECT_EQ(RoundRating(7.04f), 7.0f);
}

TEST(DeviceEconomy, DemandFollowsRatingOrFollowersAndStopsAtTheBatch) {
    EXPECT_EQ(Demand(1000, 10, 0, 0), 1000);
    EXPECT_EQ(Demand(1000, 0, 5000, 0), 0);
    EXPECT_EQ(Demand(1000, 2.5f, 0, -1), 500);
    // A rating of 2.5 alone sells half the batch, 500. Here 1,200 followers at the same half give
    // 600, and the boost makes that 900.
    EXPECT_EQ(Demand(1000, 2.5f, 1200, 0.5f), 900);
    EXPECT_EQ(Demand(2'099'999'999, 10, 1e12f, 3), 2'099'999'999);
}

TEST(DeviceEconomy, SalesRunThroughFivePhases) {
    // The days lie on both sides of each phase border. In the first phase 28 % of 12,000 goes in
    // 20 days, 168 a day.
    const std::pair<int, int> cases[] = {{0, 168}, {20, 168}, {21, 55},   {60, 55},   {61, 138}, {80, 138},
                                         {81, 32}, {110, 32}, {111, 306}, {120, 306}, {121, 168}};
    for (const auto& [elapsed, sold] : cases)
        EXPECT_EQ(DailySales(12'000, 120, 120 - elapsed, 0), sold) << "day " << elapsed;
    // The last argument shifts the phase's share in percentage points: 23 % of 12,000 over 20 days
    // is 138.
    EXPECT_EQ(DailySales(12'000, 120, 110, -5), 138);
    EXPECT_EQ(DailySales(12'000, 0, 0, 0), 0);
}

} // namespace corvane::logic::DeviceEconomy
