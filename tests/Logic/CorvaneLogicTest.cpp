/*
 * Checks the company's central rules in a running game: limits on money, points and followers,
 * monthly pay, training, research, valuation, the team's busy flag after a load, and the break
 * reminder. A test arranges state through Company() or Phone(), calls logic, and then compares
 * return values, stored state or what its listeners collected. Listeners are added before the
 * calls they watch. Time passes in whole days through Days or in frames through runtime->Tick.
 */
#include "support/RunningCompany.h"

#include <gmock/gmock.h>

namespace corvane::logic {

using testing::ElementsAre;

class CorvaneLogicTest : public testing::Test, public test::RunningCompany {};

TEST_F(CorvaneLogicTest, CurrenciesKeepTheirLimitsAndAnnounceWhatWasStored) {
    std::vector<std::int64_t> money;
    // The listener receives the stored value, not the requested one, and it is called a third time
    // although the money is already at its limit. Adding INT64_MAX to a full account must not
    // overflow either.
    logic->OnMoneyPointsChangesEvent += [&](std::int64_t value) { money.push_back(value); };
    logic->SetMoneyPoints(-500);
    logic->SetMoneyPoints(INT64_MAX);
    logic->AddMoney(INT64_MAX);
    EXPECT_THAT(money, ElementsAre(-500, CorvaneLogic::MaxMoney, CorvaneLogic::MaxMoney));

    // The all-game total counts rises alone: 10, then 15 up to 25, nothing for the fall to 5, and
    // 1 up to 6, which makes 26. The -3 is stored as 0.
    for (const float points : {10.0f, 25.0f, 5.0f, 6.0f, -3.0f})
        logic->SetEnhancePoints(points);
    EXPECT_EQ(logic->EnhancePoints(), 0);
    EXPECT_EQ(Company().enhancePointForAllGame, 26);
}

TEST_F(CorvaneLogicTest, TheFollowerBubbleShowsWholeChangesOfTheWeek) {
    std::vector<int> bubbles;
    logic->AddBubbleFollowersEvent +=
        [&](bool gained, int amount) { bubbles.push_back(gained ? amount : -amount); };
    // From 100.2 to 100.9 is no whole step and the second 101.2 is no change, so neither makes a
    // bubble. The last drop shows as 80, from 60 down to -20, although the points then read 0.
    for (const float followers : {100.2f, 100.9f, 101.2f, 101.2f, 60.0f, -20.0f}) {
        logic->SetFollowersPoints(followers);
        logic->CheckFollowerInMonthPoints();
    }
    EXPECT_THAT(bubbles, ElementsAre(100, 1, -41, -80));
    EXPECT_EQ(logic->FollowersPoints(), 0);
}

TEST_F(CorvaneLogicTest, EveryoneIsPaidOnceAMonthEvenOnVacation) {
    Company().team.player->salary = 10'000;
    Hire({1, 1, 1}).salary = 700;
    Company().team.WorkerOnVacation(0);
    // Set after the hiring, so the balance shows nothing but pay: two months of 10,000 + 700 make
    // 21,400, and the account may fall below zero.
    logic->SetMoneyPoints(0);
    logic->StartGame();
    Days(2 * 28);
    EXPECT_EQ(logic->MoneyPoints(), -21'400);
}

TEST_F(CorvaneLogicTest, TrainingChargesTheOldLevelAndReportsTheNewOne) {
    const Worker& worker = Hire({100, 49, 0});
    logic->SetMoneyPoints(1'000'000);
    logic->SetEnhancePoints(20);
    std::vector<int> reported;
    std::vector<WorkerLevelUpDataMessage> buttons;
    logic->WorkerLevelUpDesign += [&](int, int level, float) { reported.push_back(level); };
    logic->TeachEvent += [&](auto... three) { buttons = {three...}; };
    // With false the call reports the present level, 49, and trains nobody. With true it raises
    // design to 50 and reports that.
    logic->TeachWorkerDesign(0, false);
    logic->TeachWorkerDesign(0, true);

    EXPECT_THAT(reported, ElementsAre(49, 50));
    EXPECT_EQ(worker.levels.design, 50);
    EXPECT_EQ(logic->MoneyPoints(), 100'000);
    EXPECT_FLOAT_EQ(logic->EnhancePoints(), 8.75f);
    // The latest three messages count: the skill at 100 is at its maximum, design is blocked
    // without being at its maximum, and the skill at 0 stays open.
    EXPECT_TRUE(buttons.at(0).max && buttons[1].blocked && !buttons[1].max && !buttons[2].blocked);
}

TEST_F(CorvaneLogicTest, ResearchGrowsWithTheWorkDoneAndTheTeam) {
    Company().team.player->levels = {45, 75, 60};
    Phone().accruedDesignPoints = 20;
    Phone().accruedTechnologyPoints = 10;
    Phone().designPoints = 30;
    Phone().technologyPoints = 20;
    EXPECT_EQ(logic->ResearchPointsWithoutBuff(), 48);
    EXPECT_EQ(logic->ResearchPointsWithBuff(), 72);
}

TEST_F(CorvaneLogicTest, AComparisonCountsChangesThatCancelOutAsWorse) {
    // The arguments form two pairs, each a value and the one it is measured against. 10 against 9
    // and 5 against 6 cancel out, yet give -1, while two equal pairs give 0.
    EXPECT_EQ(CorvaneLogic::ValueComparison(3, 3, 4, 4), 0);
    EXPECT_EQ(CorvaneLogic::ValueComparison(10, 9, 5, 6), -1);
    EXPECT_EQ(CorvaneLogic::ValueComparison(11, 9, 5, 6), 1);
}

TEST_F(CorvaneLogicTest, TheValuationReadsEachKindOfOptionAtItsOwnIndex) {
    // With the tables zeroed first, 1, 10 and 100 are the contributions expected, so a wrong digit
    // in 111 shows which option was misread.
    for (const data::Parameter& parameter : Phone().properties.Parameters())
        std::ranges::fill(data->smartphone.designPoints[parameter], 0);
    auto& table = data->smartphone.designPoints;
    auto& opened = Company().products.smartphonePropertiesOpened;
    // A list stores how many levels are open, so 3 reads index 2. A switch stores its level
    // itself, so 1 reads index 1.
    opened.layoutCaseWidth = 3;
    table.layoutCaseWidth[2] = 1;
    opened.layoutScreenFaceID = 1;
    table.layoutScreenFaceID[1] = 10;
    table.packageStyle[2] = 100;
    Company().products.switchPackageStyleBudgetOpened = Company().products.switchPackageStylePremiumOpened =
        true;
    std::ranges::fill(table.opSystemProperties.opSystemDesign, 1000);
    EXPECT_EQ(logic->DesignOfAllImprovements(), 111);
}

TEST_F(CorvaneLogicTest, OnlyRealWorkKeepsTheTeamBusyOverALoad) {
    // The changes build on one another, because the company lives on from case to case: the third
    // accepts the contract that the second added, and the fourth removes it.
    const std::pair<void (*)(Profile&), bool> cases[] = {
        {[](Profile&) {}, false},
        {[](Profile& company) { company.contracts.contracts = {Contract{}}; }, false},
        {[](Profile& company) { company.contracts.contracts[0].IsAccept = true; }, true},
        {[](Profile& company) { company.contracts.contracts.clear(); }, false},
        {[](Profile& company) {
             company.products.televisionInProduction = std::make_shared<TelevisionProduct>();
         },
         true}};
    for (const auto& [change, busy] : cases) {
        // Set before each save, so that a false after the load proves the flag was worked out from
        // the work at hand and not just read back.
        Company().team.teamIsBusy = true;
        change(Company());
        SaveAndReload();
        EXPECT_EQ(Company().team.teamIsBusy, busy);
    }
}

TEST_F(CorvaneLogicTest, TheBreakReminderComesOnceAfterThreeHours) {
    std::vector<double> times;
    logic->BreakTimeEvent += [&] { times.push_back(Time::Elapsed()); };
    logic->StartBreakRoutine();
    // 90,000 frames of 0.25 s are 22,500 s, more than twice 10,800, so a repeated reminder would
    // show. 0.25 is exact in binary, which allows a comparison without tolerance.
    for (int frame = 0; frame < 90'000; ++frame)
        runtime->Tick(0.25f);
    EXPECT_THAT(times, ElementsAre(10'800));
}

} // namespace corvane::logic
