/*
 * Follows phones and the own operating system through the workshop, from the plan made by the
 * seated staff to the release window. A phone advances with calendar days, the own system with
 * seconds of play, and both keep the team busy until they are done. Many tests save and load
 * midway and expect the work to go on as if nothing had happened. A finished phone waits as the
 * prototype, with its window opened again by each load, until `StartSales` moves it to the
 * products.
 */
#include "Logic/DeviceEconomy.h"
#include "Services/LocalizationManager.h"
#include "support/RunningCompany.h"

#include <gmock/gmock.h>

namespace corvane::logic {

using testing::ElementsAre;

class WorkshopTest : public testing::Test, public test::RunningCompany {
protected:
    // The two levels chosen here are repeated in `ExpectedOSPoints` and must be changed together
    // with it.
    void StartOS() {
        Phone().properties.opSystemProperties.opSystemDesign = 4;
        Phone().properties.opSystemProperties.opSystemEncryption = 1;
        logic->StartProductionOSPrototype("OS v1");
    }

    float ExpectedOSPoints() {
        const auto& table = data->smartphone.technologyPoints.opSystemProperties;
        // The loop below counts every feature at level 0, so the two raised ones enter as
        // differences: design 4 in place of 0, encryption 1 in place of 0. The total is then
        // halved.
        float sum = table.opSystemDesign[4] - table.opSystemDesign[0] + table.opSystemEncryption[1] -
                    table.opSystemEncryption[0];
        for (const data::Parameter& feature : table.Parameters())
            sum += table[feature][0];
        return sum / 2;
    }
};

TEST_F(WorkshopTest, TheSeatedStaffSetThePointsBugsAndBonus) {
    Workshop& workshop = logic->workshop;
    // With nobody seated a plan still takes its 60 days, but brings neither bugs nor bonus.
    // Workers hired afterwards do count.
    workshop.currentWorkersInOffice.clear();
    const ProductionPlan alone = workshop.PlanProduction(30, 2010);
    EXPECT_EQ(std::tuple(alone.buildDays, alone.bugs, alone.reviewBonus), std::tuple(60, 0, 0));
    EXPECT_EQ(workshop.PlanProduction(0, 2010).reviewBonus, 0);

    Hire({0, 40, 50});
    Hire({0, 60, 50});
    // The year touches only the bonus, which holds at 6 through 2012 and then falls. Points and
    // bugs stay the same.
    for (const auto& [year, bonus] : {std::pair{2010, 6.0f}, {2012, 6.0f}, {2013, 4.8f}, {2020, 2.0f}}) {
        const ProductionPlan plan = workshop.PlanProduction(30, year);
        EXPECT_EQ(std::tuple(plan.designPoints, plan.technologyPoints, plan.bugs), std::tuple(60, 60, 26));
        EXPECT_FLOAT_EQ(plan.reviewBonus, bonus) << year;
    }
}

TEST_F(WorkshopTest, APhoneAccruesItsPointsLosesItsBugsAndEndsOnItsLastDay) {
    int ends = 0;
    logic->workshop.KillProductionStatus += [&] { ++ends; };
    StartPhone();
    ASSERT_GT(Phone().bugs, 0);
    Days(Phone().buildDays - 1);
    EXPECT_EQ(ends, 0);
    // Runs four days past the end, so a production that ended twice or went on accruing would
    // show.
    Days(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Phone().bugs, 0);
    // The points accrued exceed the planned ones by one helping of the team's design points.
    EXPECT_NEAR(Phone().accruedDesignPoints,
                Phone().designPoints + Company().team.GetTeamDesignPointsWithWorkersCount(), 0.001);
    EXPECT_GT(logic->EnhancePoints(), 0);
}

TEST_F(WorkshopTest, WeeklyResearchStopsAtFourFifthsOfTheInput) {
    std::vector<float> grants;
    Workshop& workshop = logic->workshop;
    workshop.AddResearchPointsEvent += [&](float points) { grants.push_back(points); };
    // Before the workshop is set up nothing is granted, even for a full input.
    workshop.ResearchPointForWeek(100);
    workshop.SetupWorkshop(55, 0, 0, {});
    // The 0 grants nothing and five times 11 make 55. An input of 60 allows 48, already passed, so
    // that week is skipped. The next weeks reach 66 and 77, then 3 fills up to 80, four fifths of
    // 100, and the last week gets nothing.
    for (const int input : {0, 100, 100, 100, 100, 100, 60, 100, 100, 100, 100})
        workshop.ResearchPointForWeek(input);
    EXPECT_THAT(grants, ElementsAre(11, 11, 11, 11, 11, 11, 11, 3));
}

TEST_F(WorkshopTest, APhoneSurvivesALoadAtEveryStageBeforeItsSales) {
    StartPhone();
    // A copy, so that it can be compared with the phone after loads and after the release.
    const SmartphoneProduct started = Phone();
    ASSERT_GT(started.ranking, 0);
    // The steps add up to one day less than the build time, so the phone is still in production at
    // each load.
    for (const int days : {0, 10, started.buildDays - 11}) {
        Days(days);
        SaveAndReload();
        EXPECT_EQ(Phone().ranking, started.ranking);
        EXPECT_TRUE(Company().team.teamIsBusy);
        EXPECT_EQ(releaseWindows, 0);
    }

    // First saved on the last day before the workshop has noticed, then twice at the release window.
    logic->gameTime.AdvanceDay();
    for (const int loads : {1, 2, 3}) {
        SaveAndReload();
        Days(1);
        EXPECT_EQ(releaseWindows, loads);
        EXPECT_FALSE(Company().team.teamIsBusy);
    }
    logic->StartSales();
    // Loads without saving first, so the release must have been saved already. No fourth window
    // may open for a phone that is on sale.
    Reload();
    EXPECT_EQ(releaseWindows, 3);
    ASSERT_EQ(logic->SmartphoneProducts().size(), 1u);
    const SmartphoneProduct& sold = *logic->SmartphoneProducts()[0];
    // The prototype kept its exact ranking over the loads; only the released phone has it rounded.
    EXPECT_EQ(sold.ranking, DeviceEconomy::RoundRating(started.ranking));
    EXPECT_EQ(std::tuple(sold.productName, sold.copiesRemain, sold.IncomeForDevice(), sold.properties),
              std::tuple(started.productName, started.numberOfCopies, started.IncomeForDevice(),
                         started.properties));
}

TEST_F(WorkshopTest, APhoneThatFinishedInPlayIsStillThereAfterALoad) {
    StartPhone();
    Days(Phone().buildDays);
    SaveAndReload();
    // One window opened in play and a second after the load, since the phone had not been
    // released.
    EXPECT_EQ(releaseWindows, 2);
    EXPECT_EQ(Phone().productName, "One");
}

TEST_F(WorkshopTest, TheOwnSystemTakesAMinuteWhileTheCalendarIsPaused) {
    int steps = 0;
    logic->workshop.OSProductionPointsEvent += [&](float, float, int) { ++steps; };
    LocalizationManager::SetLanguage(11);
    StartOS();
    // After 59 seconds the stored build time is still the full 60. It drops to 0 only at
    // completion, and the extra seconds add no further step.
    Advance(59);
    EXPECT_EQ(Company().lastOSPrototype.buildDays, 60);
    Advance(3);
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(Company().lastOSPrototype.buildDays, 0);
    // The finished system bears the word for it in the chosen language, not the "OS v1" passed in.
    EXPECT_EQ(Company().lastOSPrototype.osName, "オペレーティングシステム");
    EXPECT_FLOAT_EQ(Company().lastOSPrototype.savedTechnologyPoints, ExpectedOSPoints());

    Phone().DefaultSmartphoneProduction();
    // Takes out the share of the default system. Choosing the own one must put the saved points in
    // its place and leave the hardware's share alone.
    const float hardware = Phone().technologyPoints - data->smartphone.technologyPoints.opSystemType[0];
    Phone().SetParameter("opSystemType", data::OwnOpSystemType);
    EXPECT_NEAR(Phone().technologyPoints, hardware + ExpectedOSPoints(), 0.001);
}

TEST_F(WorkshopTest, TheOwnSystemKeepsItsFeaturesOverLoads) {
    StartOS();
    for (const float seconds : {0.0f, 30.9f}) {
        Advance(seconds);
        SaveAndReload();
        EXPECT_TRUE(Company().team.teamIsBusy);
    }
    // The time adds up to 61.9 seconds. Even if the load dropped the broken 0.9, 30 and 31 would
    // still pass the 60 needed.
    Advance(31);
    EXPECT_FALSE(Company().team.teamIsBusy);
    EXPECT_FLOAT_EQ(Company().lastOSPrototype.savedTechnologyPoints, ExpectedOSPoints());
}

} // namespace corvane::logic
