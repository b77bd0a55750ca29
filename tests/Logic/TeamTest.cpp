/*
 * Checks how candidates are rolled and paid, what training costs, and how hiring, dismissal, buffs
 * and vacations change the team. Hired workers are the same objects as the candidates, so a change
 * made through one list is seen through the other. Team sums are taken from the levels after the
 * buff, with those on vacation left out. Weeks of vacation are counted by explicit calls and must
 * carry on over a save.
 */
#include "Engine/Json.h"
#include "support/RunningCompany.h"

#include <gmock/gmock.h>

namespace corvane::logic {

using testing::ElementsAre;

class TeamTest : public testing::Test, public test::RunningCompany {
protected:
    // Bound when the fixture is built. A test that loads a save takes `Company().team` anew
    // instead of using this.
    Team& team = Company().team;
};

TEST_F(TeamTest, CandidatesShareOutTheirRollAndArePaidForIt) {
    // An argument of 480 gives 500 candidates, so 20 come even with 0. The hiring test relies on
    // that when it takes 20 as the first index out of range.
    ASSERT_EQ(team.GetCandidates(480, 0).size(), 500u);
    for (const auto& person : team.candidates) {
        const auto [research, design, technology] = person->levels;
        EXPECT_TRUE(person->basicParameter >= 60 && person->basicParameter < 120);
        EXPECT_TRUE(std::min({research, design, technology}) >= 1 && technology <= 100);
        // The three levels add up to the roll unless technology was cut off at 100, in which case
        // the rest is lost. Pay follows the roll: 60 gives 60 * 400 + 5,000 = 29,000.
        EXPECT_TRUE(research + design + technology == person->basicParameter || technology == 100);
        EXPECT_EQ(person->salary, person->basicParameter * 400 + 5'000);
        EXPECT_LT(person->icon, data->GetIconsCount(person->sex));
        EXPECT_GT(person->nickname.size(), 2u);
    }
}

TEST(Worker, QualityRoundsHalvesToEvenAndRaisesTheSalary) {
    Worker worker;
    worker.levels = {40, 10, 70};
    // 10 becomes 10.5 and goes down to 10, while 70 becomes 73.5 and goes up to 74. The salary
    // follows the new levels: (42 + 10 + 74) * 400 + 5,000 = 55,400.
    worker.ApplyCandidateQuality(0.05f);
    EXPECT_EQ(json::ToText(worker.levels), R"({"research":42,"design":10,"technology":74})");
    EXPECT_EQ(worker.salary, 55'400);
    worker.levels = {30, 99, 0};
    // 30 gives 31, not 32: as a float, 1.05 is slightly too small, so the product falls just short
    // of 31.5 and is no half. 99 would pass 100 and is capped.
    worker.ApplyCandidateQuality(0.05f);
    EXPECT_EQ(json::ToText(worker.levels), R"({"research":31,"design":100,"technology":0})");
}

// Money for research grows evenly, 30,000 times the level reached: 1 at level 0, 100 at level 99.
// The enhancement cost does not keep pace, rising only 37.5 times.
TEST(Worker, TrainingCostsGrowWithTheLevel) {
    const struct {
        Skill skill;
        int level, money;
        float enhance;
    } cases[] = {{Skill::Research, 0, 30'000, 1},
                 {Skill::Research, 99, 3'000'000, 37.5f},
                 {Skill::Design, 49, 900'000, 11.25f}};
    for (const auto& [skill, level, money, enhance] : cases) {
        Worker worker;
        worker.levels[skill] = level;
        EXPECT_EQ(worker.LevelUpMoneyCost(skill), money);
        EXPECT_FLOAT_EQ(worker.LevelUpEnhanceCost(skill), enhance);
        // Having exactly the money is enough, and lacking either resource blocks. The enhancement
        // points get a margin of 0.01 so that float rounding cannot decide the result.
        EXPECT_FALSE(worker.BlockLevelUp(skill, money, enhance + 0.01f));
        EXPECT_TRUE(worker.BlockLevelUp(skill, money - 1, 100));
        EXPECT_TRUE(worker.BlockLevelUp(skill, money, enhance - 0.01f));
    }
}

TEST_F(TeamTest, HiresEachCandidateOnceAndRenumbersAfterADismissal) {
    const WorkerList candidates = team.GetCandidates(0, 0);
    // The repeated 5, the negative index and the 20 past the end are ignored, which leaves three
    // hires in the order asked.
    for (const int index : {5, 5, -1, 20, 2, 9})
        team.HireWorker(index);
    EXPECT_THAT(team.workers, ElementsAre(candidates[5], candidates[2], candidates[9]));

    // With `true` as second argument nobody leaves. The plain call removes the middle worker, and
    // the one behind moves from index 2 to 1.
    team.FireWorker(1, true);
    EXPECT_EQ(team.WorkersCount(), 3);
    team.FireWorker(1);
    EXPECT_THAT(team.workers, ElementsAre(candidates[5], candidates[9]));
    EXPECT_EQ(candidates[9]->index, 1);
}

TEST_F(TeamTest, SumsCapEachHeadAndLeaveOutVacations) {
    team.player->levels = {90, 30, 10};
    Hire({50, 50, 50});
    Hire({99, 99, 99}).onVacation = true;
    // The buff multiplies by 1.2: 90 would be 108 and is capped at 100, 30 becomes 36, 10 becomes
    // 12 and 50 becomes 60. The worker on vacation adds nothing.
    team.IncreaseBuff();
    EXPECT_FLOAT_EQ(team.GetTeamResearchPointsWithWorkersCount(), (100 + 60) / 180.0f);
    EXPECT_FLOAT_EQ(team.GetTeamDesignPointsWithWorkersCount(), (36 + 60) / 300.0f);
    EXPECT_FLOAT_EQ(team.GetTeamAllSkillPoints(), 160 + 96 + 72);

    WorkerDataMessage shown;
    team.DoWorkerStudyEvent += [&](const WorkerDataMessage& message) { shown = message; };
    // Index -1 stands for the player here, and the message carries the buffed levels, not 90 and
    // 30.
    team.StudyWorker(-1);
    EXPECT_EQ(std::tuple(shown.index, shown.researchPoints, shown.designPoints), std::tuple(-1, 100, 36));
}

TEST_F(TeamTest, AVacationThatSpansALoadEndsWithItsEventAtTheThirdWeekEnd) {
    Hire({1, 1, 1});
    team.WorkerOnVacation(0);
    team.WeekVacationHasPassed();
    SaveAndReload();

    Team& loaded = Company().team;
    int returns = 0;
    // A return counts only if the flag is already cleared when the event is raised. One week
    // passed before the load, so the second call here is the third week, and a fourth must not
    // raise the event again.
    loaded.WorkerVacationFinishEvent += [&](const auto& worker) { returns += !worker->onVacation; };
    for (const int expected : {0, 1, 1}) {
        loaded.WeekVacationHasPassed();
        EXPECT_EQ(returns, expected);
    }
    EXPECT_EQ(loaded.workers[0]->countWeekOnVacation, 0);
}

} // namespace corvane::logic
