/*
 * Checks how the HR department repairs its saved state, schedules automatic refreshes and sells
 * upgrades. The department reads its levels and the next refresh month from the company, so the
 * tests write those fields directly and then call hr.
 */
#include "support/RunningCompany.h"

#include <gtest/gtest.h>

namespace corvane::logic {

using enum data::HrUpgrade;

class HrDepartmentTest : public testing::Test, public test::RunningCompany {
protected:
    HrDepartment& hr = logic->hr;
};

TEST_F(HrDepartmentTest, ResumeRepairsTheLevelsAndMakesAFirstList) {
    // All three saved values are out of order: a level above the top, one below zero, and a
    // refresh month without the upgrade that would use it. Resume clamps the levels and resets the
    // month to -1.
    Company().hrCandidateCountLevel = 9;
    Company().hrAutoRefreshLevel = -2;
    Company().hrNextRefreshMonth = 24'200;
    hr.Resume();
    EXPECT_EQ(Company().team.CandidatesCount(), 32);
    EXPECT_EQ(Company().hrAutoRefreshLevel, 0);
    EXPECT_EQ(Company().hrNextRefreshMonth, -1);

    const WorkerList first = Company().team.candidates;
    // A second Resume must keep the existing list, or each load would bring new candidates.
    hr.Resume();
    EXPECT_EQ(Company().team.candidates, first);
}

TEST_F(HrDepartmentTest, AutoRefreshCountsFromItsPurchase) {
    std::vector<int> months;
    hr.CandidatesChanged += [&] { months.push_back(Company().CurrentMonth()); };
    logic->gameTime.OnMonthEndedEvent.Add(hr, &HrDepartment::OnMonthEnded);
    logic->SetEnhancePoints(1e6f);
    Days(2 * 28);
    ASSERT_TRUE(hr.TryUpgrade(AutoRefresh));
    // Months are counted as year × 12 plus the month from 0, so 24,128 is 2010 × 12 + 8, September
    // 2010, six months after the purchase in March.
    EXPECT_EQ(Company().hrNextRefreshMonth, 24'128);
    Days(12 * 28);
    // The purchase itself brings no new list, otherwise a 3 would come first.
    EXPECT_EQ(months, (std::vector{9, 3}));
}

TEST_F(HrDepartmentTest, AnUpgradeNeedsASoundPriceAndTheMeansToPayIt) {
    // The first row is the price in money, the second in enhance points, by present level. 999.2
    // is charged as 1,000, so 999 is too little. Level 1 costs 0 and level 6 lies past the table,
    // and both are refused rather than given away.
    data->hr.specialistQuality = {{999.2f, 0, 1, 1, 1, 1}, {5, 5, 5, 5, 5, 5}};
    const struct {
        int level, money;
        float enhance;
        bool bought;
    } cases[] = {{0, 999, 5, false},
                 {0, 1000, 4.9f, false},
                 {1, 1000, 5, false},
                 {6, 1000, 5, false},
                 {0, 1000, 5, true}};
    for (const auto& [level, money, enhance, bought] : cases) {
        Company().hrSpecialistQualityLevel = level;
        logic->SetMoneyPoints(money);
        logic->SetEnhancePoints(enhance);
        EXPECT_EQ(hr.TryUpgrade(SpecialistQuality), bought);
        EXPECT_EQ(HrDepartment::Level(Company(), SpecialistQuality), level + bought);
        EXPECT_EQ(logic->MoneyPoints(), bought ? 0 : money);
        EXPECT_EQ(logic->EnhancePoints(), bought ? 0 : enhance);
    }
}

} // namespace corvane::logic
