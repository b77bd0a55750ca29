/*
 * Sets every entry of the design and technology tables to known values, then checks the figures
 * computed from them: the weighted sum of a phone's parts, the yearly sum the press measures it
 * against, and the rating. The projected rating and the real production start are tested apart,
 * because only the latter is seen to store a score in the preferences. The fixture has to fill the
 * tables before a test rates anything.
 */
#include "Logic/SmartphoneReview.h"

#include "support/RunningCompany.h"

#include <gtest/gtest.h>

namespace corvane::logic {

/// Every level is worth 2 design and 3 technology points, so that the sums can be worked out by hand.
class SmartphoneReviewTest : public testing::Test, public test::RunningCompany {
protected:
    SmartphoneReviewTest() { SetPoints(2, 3); }

    // `levels` serves here just to list the parameters. The whole row of each is overwritten, so
    // the points no longer depend on the level chosen.
    void SetPoints(float design, float technology) {
        for (const data::Parameter& parameter : levels.Parameters()) {
            std::ranges::fill(data->smartphone.designPoints[parameter], design);
            std::ranges::fill(data->smartphone.technologyPoints[parameter], technology);
        }
    }

    data::SmartphoneProperties<int> levels;
};

TEST_F(SmartphoneReviewTest, EachPartEntersTheSumWithItsWeight) {
    // Design 9, innovations 507, layout 6.667, screen 42, cameras 38.196 and 8.196, processor 5.123,
    // battery 33, sound 24, charger 3, box 3, system 3.
    EXPECT_NEAR(SmartphoneReview::TotalSum(levels, 50), 682.182, 0.002);

    // What is left comes from parts that count as at least 1.
    SetPoints(0, 0);
    EXPECT_NEAR(SmartphoneReview::TotalSum(levels, 50), 4.866, 0.002);
    // With all points at zero these two choices still raise the sum by 54, from 4.866 to 58.866,
    // so they count through something other than the tables.
    levels.designColorBlack = 1;
    levels.opSystemType = data::OwnOpSystemType;
    EXPECT_NEAR(SmartphoneReview::TotalSum(levels, 50), 58.866, 0.002);
}

TEST_F(SmartphoneReviewTest, ThePressExpectsMoreEachYear) {
    for (const auto& [year, sum] :
         {std::pair{2005, 50}, {2010, 50}, {2024, 218}, {2025, 220}, {2026, 224}, {2035, 260}, {2090, 260}})
        EXPECT_EQ(Workshop::ReviewDenominator(year), sum) << year;
    // The stored best of 30 changes nothing while no phone sale is counted. Once the count is 1,
    // the denominator for 2010 goes from 50 to 60.
    Prefs().SetFloat("BestTotalSum_Year_2010", 30);
    EXPECT_EQ(Workshop::ReviewDenominator(2010), 50);
    Prefs().SetInt("PhoneSalesCount", 1);
    EXPECT_EQ(Workshop::ReviewDenominator(2010), 60);
}

TEST_F(SmartphoneReviewTest, AProjectedDeviceIsRatedToOneDecimal) {
    SetPoints(0, 0);
    Company().lastOSPrototype.savedTechnologyPoints = 10;
    EXPECT_EQ(Workshop::EvaluateDeviceRating(levels, 2010, 0.5f, 20, -3, false), 5.0f);
    EXPECT_EQ(Workshop::EvaluateDeviceRating(levels, 2010, 0.5f, 20, 1, false), 6.5f);
    EXPECT_EQ(Workshop::EvaluateDeviceRating(levels, 2010, 0.5f, 20, 0, true), 8.2f);
    // A projection must leave no trace: the remembered score belongs to phones whose production
    // has started.
    EXPECT_FALSE(Prefs().HasKey("PostMarkupReviewScore"));
}

TEST_F(SmartphoneReviewTest, APhonesScoreIsRememberedUnlessItHasNoMarkup) {
    logic->workshop.markupPercent = 3;
    logic->StartProductionPrototype("Dear");
    EXPECT_NEAR(Phone().ranking, 5.774, 0.001);
    // The second phone ranks 10 without markup, yet the stored 5.774 of the first one stays.
    logic->workshop.markupPercent = 0;
    logic->StartProductionPrototype("At cost");
    EXPECT_EQ(Phone().ranking, 10);
    EXPECT_NEAR(Prefs().GetFloat("PostMarkupReviewScore"), 5.774, 0.001);
}

} // namespace corvane::logic
