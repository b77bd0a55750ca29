/*
 * Plays the tutorial block by block and checks that it ends with one phone, built and paid for
 * once, whatever happens on the way. Block reads from the scene where the tutorial stands, Step
 * does what that block asks for, and PlayTo repeats this up to a given block. The parameterised
 * test quits after every possible number of steps, with and without a save, and plays the rest in
 * the loaded company. The blocks have to be taken in order, because each becomes reachable through
 * the one before.
 */
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameSpeed.h"
#include "UI/Stages/Game/GameStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane::test {

namespace {

constexpr std::int64_t StartingMoney = 50'000'000;
constexpr int Copies = 309'278;
constexpr int Finished = 19;

class TutorialTest : public testing::Test, public GameWorld {
protected:
    /// The block on the screen, or -1 between two.
    int Block() {
        // Block 6 lies on the workers screen and not among those of the game screen, so it is
        // looked for first and left out of the loop.
        if (Shown("workers/tutorial"))
            return 6;
        for (int block = 0; block < Finished; ++block)
            if (block != 6 && Shown("game/tutorial/" + std::to_string(block)))
                return block;
        // With no block in sight the flag decides. By this code it is true once the tutorial is
        // over, in spite of its name.
        return Company().isLearningMode ? Finished : -1;
    }

    /// Does what the block asks for.
    void Step() {
        switch (const int block = Block()) {
        case 6:
            // The number of workers serves as the card's number: the first hire takes card 0 and
            // the second card 1, as a hired card keeps its place.
            Tap("workers/search/cards/" + std::to_string(Company().team.WorkersCount()) + "/hire");
            break;
        case 9:
            Tap("game/tutorial/workshop/production");
            break;
        case 10:
            Tap("game/tutorial/workshop/start");
            break;
        case 11:
            Advance(5);
            break;
        case -1:
            Advance(15);
            EXPECT_FALSE(Shown("review/startsSales"));
            Tap("review/close");
            break;
        default:
            Tap("game/tutorial/" + std::to_string(block) + "/next");
        }
        Advance(0.3f);
    }

    void PlayTo(int block) {
        // The limit stops a tutorial that is stuck. The ASSERT below leaves only this helper, and
        // the calling test goes on.
        for (int steps = 0; steps < 25 && Block() != block; ++steps)
            Step();
        ASSERT_EQ(Block(), block);
    }

    bool ClockRuns() { return Game().logic.gameTime.CheckTimeStatus(); }

    void ExpectOnePhonePaidOnce() {
        EXPECT_EQ(Company().team.WorkersCount(), 2);
        ASSERT_EQ(Company().products.releasedSmartphones.size(), 1u);
        const logic::SmartphoneProduct& phone = *Company().products.releasedSmartphones[0];
        EXPECT_EQ(phone.numberOfCopies, Copies);
        EXPECT_EQ(phone.ranking, 10);
        EXPECT_EQ(phone.productName, "Smartphone #1");
        // 309'278 * 97 = 29'999'966, which leaves 20'000'034. A second payment would not fit into
        // the starting money.
        EXPECT_EQ(Company().moneyPoints, StartingMoney - Copies * 97);
        EXPECT_EQ(Company().buildDays, 0);
    }
};

TEST_F(TutorialTest, TheClockStandsUntilTheLastBlockAndThenThePhoneSells) {
    FoundInTutorial();
    // Block 0 gives way to block 1 by itself within this time, without a tap.
    Advance(3.5f);
    EXPECT_EQ(Block(), 1);
    for (int steps = 0; steps < 25 && Block() != Finished; ++steps) {
        EXPECT_FALSE(ClockRuns()) << Block();
        Step();
    }
    EXPECT_TRUE(ClockRuns());
    ExpectOnePhonePaidOnce();
    // Eleven grants of 2 to 9.
    EXPECT_GE(Company().enhancePoints, 22);
    EXPECT_LE(Company().enhancePoints, 99);

    Restart();
    Continue();
    EXPECT_FALSE(Shown("game/tutorial"));
    Days(3);
    EXPECT_GT(Company().moneyPoints, StartingMoney - Copies * 97);
    Tap("game/menu/company");
    Tap("company/menu/workers");
    Tap("workers/tabs/search");
    Tap("workers/search/cards/0/hire");
    Tap("workers/back");
    EXPECT_TRUE(Shown("company"));
}

TEST_F(TutorialTest, AnUnnamedPhoneIsSmartphone1InEveryLanguage) {
    // The language is global, so the test sets it back at its end for those that follow.
    LocalizationManager::SetLanguage(7);
    FoundInTutorial();
    PlayTo(Finished);
    ExpectOnePhonePaidOnce();
    LocalizationManager::SetLanguage(0);
}

TEST_F(TutorialTest, TheClockGoesOnAtTheDoubleSpeedThatTheGameScreenChose) {
    FoundInTutorial();
    EXPECT_TRUE(Game().logic.gameTime.CheckBoostStatus());
    PlayTo(Finished);
    EXPECT_TRUE(Game().ui.game.speed.buttonBoost.Selected());
    EXPECT_FALSE(Game().ui.game.speed.buttonPlay.Selected());
    // A day lasts 4/7 s.
    const int day = Company().CurrentDay();
    // 2.4 s / (4/7 s) = 4.2, which makes four whole days and leaves some room before the fifth.
    Advance(2.4f);
    EXPECT_EQ(Company().CurrentDay(), day + 4);
}

TEST_F(TutorialTest, TheSettingsNeitherStartTheClockNorStallTheProduction) {
    FoundInTutorial();
    PlayTo(11);
    Tap("game/menu/settings");
    Advance(1);
    Tap("settings/back");
    EXPECT_FALSE(ClockRuns());
    // One second passed in the settings and four pass here. Together they make the five that block
    // 11 needs, so time spent in the settings counts.
    Advance(4);
    EXPECT_EQ(Block(), 12);
}

TEST_F(TutorialTest, TheWorkersScreenCannotBeLeftBeforeTheSecondHire) {
    FoundInTutorial();
    PlayTo(6);
    Step();
    EXPECT_EQ(Block(), 6);
    EXPECT_ANY_THROW(Tap("workers/back"));
    EXPECT_ANY_THROW(Tap("workers/tabs/team"));
}

TEST_F(TutorialTest, TheFirstHireChangesNothingButAResumedTutorialAsksOnlyForTheHireThatIsLeft) {
    FoundInTutorial();
    PlayTo(4);
    EXPECT_FALSE(Shown("game/tutorial/4/oneLeft"));
    PlayTo(6);
    EXPECT_FALSE(Shown("workers/tutorial/oneLeft"));
    Step();
    EXPECT_EQ(Block(), 6);
    EXPECT_FALSE(Shown("workers/tutorial/oneLeft"));

    Game().Save();
    Restart();
    Continue();
    // Quitting in block 6 leads back to block 4, the way to the workers screen, and the text now
    // speaks of one hire.
    EXPECT_EQ(Block(), 4);
    EXPECT_TRUE(Shown("game/tutorial/4/oneLeft"));
    PlayTo(6);
    EXPECT_TRUE(Shown("workers/tutorial/oneLeft"));
    // A single hire now completes the block, where a fresh tutorial needs two.
    Step();
    EXPECT_EQ(Block(), 7);
    EXPECT_EQ(Company().team.WorkersCount(), 2);
}

/// The steps taken before quitting, and whether an autosave came just before it.
class QuittingTheTutorialTest : public TutorialTest,
                                public testing::WithParamInterface<std::tuple<int, bool>> {};

// By steps taken: block 6 takes two, and the reviews lie between 12 and 13.
constexpr std::array ResumedBlocks{0, 0, 0, 0, 4, 4, 4, 4, 7, 7, 7, 10, 12, 12, 12, 12, 15, 15, 15, 15, 15};

TEST_P(QuittingTheTutorialTest, LeavesACompanyThatCanFinishIt) {
    const auto [steps, autosaved] = GetParam();
    FoundInTutorial();
    for (int step = 0; step < steps; ++step)
        Step();
    if (autosaved)
        Game().Save();
    Restart();
    Continue();
    // The same block is expected with and without the extra save. After 9 steps, for example, the
    // company resumes at block 7.
    EXPECT_EQ(Block(), ResumedBlocks.at(std::size_t(steps)));
    EXPECT_FALSE(Shown("game/release"));
    // Blocks played a second time must neither hire nor pay again.
    PlayTo(Finished);
    ExpectOnePhonePaidOnce();
    EXPECT_TRUE(Game().ui.game.speed.buttonBoost.Selected());
}

// 21 numbers of steps, each with and without a save, make 42 cases.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, QuittingTheTutorialTest,
                         testing::Combine(testing::Range(0, int(ResumedBlocks.size())), testing::Bool()));

} // namespace

} // namespace corvane::test
