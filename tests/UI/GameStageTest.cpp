/*
 * Plays the game screen through taps and clock steps and checks the speed controls, the timed
 * double speed, bonuses, notices and cost labels. A test begins with Play, which can take a saved
 * company and a function that alters it first. Taps then go to nodes by their path, and results
 * are read from the company's data or from the labels. Advance runs the game as the player sees
 * it, while Idle spends time away from the calendar.
 */
#include "UI/Stages/Game/GameStage.h"

#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/BonusBubbles.h"
#include "UI/Stages/Game/GameSpeed.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Game/StateBubbles.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"
#include "UI/Stages/Workshop/WorkshopStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane::test {

namespace {

struct GameScreen : testing::Test, GameWorld {
    ui::GameStage& Stage() { return Game().ui.game; }

    // Names are joined in the fixed order pause, play, boost, so a paused game with the double
    // pace chosen reads "pauseboost".
    std::string SelectedSpeeds() {
        std::string names;
        for (const Button* button :
             {&Stage().speed.buttonPause, &Stage().speed.buttonPlay, &Stage().speed.buttonBoost})
            names += button->Selected() ? button->Name() : "";
        return names;
    }

    /// Lets real time pass, in long frames, with the calendar standing.
    void Idle(int seconds) {
        // The calendar stands while the company page is open. Four frames of 0.25 s make a second,
        // so Idle(61) is 244 frames.
        Tap("game/menu/company");
        for (int frame = 0; frame < 4 * seconds; ++frame)
            runtime->Tick(0.25f);
        Tap("company/back");
    }
};

TEST_F(GameScreen, TheControlsSetThePaceAndAPauseLeavesTheChosenPaceLit) {
    Play();
    EXPECT_EQ(SelectedSpeeds(), "boost");
    // The days are running totals, so the order of the rows matters. In 2.4 s boost adds 4 days
    // and play 2, that is 0.6 s and 1.2 s a day; the pauses add none.
    for (const auto& [control, lit, days] : {std::tuple{"pause", "pauseboost", 0},
                                             {"boost", "boost", 4},
                                             {"play", "play", 6},
                                             {"pause", "pauseplay", 6}}) {
        Tap(std::string("game/speed/") + control);
        Advance(2.4f);
        EXPECT_EQ(SelectedSpeeds(), lit) << control;
        EXPECT_EQ(Company().CurrentDay(), days) << control;
    }
}

TEST_F(GameScreen, ASavedPromotionRunsOutAndTheDoubleSpeedIsThenRefused) {
    Play("company.json", [](logic::Profile& company) {
        company.canUseBoost = true;
        company.timeForUseBoost = 90;
    });
    // After 61 seconds 60 of the 90 have been counted off, and the next 30 use up the rest.
    Idle(61);
    EXPECT_EQ(Company().timeForUseBoost, 30);
    Idle(30);
    EXPECT_FALSE(Company().canUseBoost);

    // The refusal pauses the clock and leaves the pace that was chosen before.
    Tap("game/speed/boost");
    Advance(0.5f);
    EXPECT_EQ(SelectedSpeeds(), "pauseplay");
    // Closing the message lifts the pause that came with it.
    Tap("game/speed/refused/close");
    EXPECT_EQ(SelectedSpeeds(), "play");
    EXPECT_FALSE(Game().logic.gameTime.CheckBoostStatus());
}

TEST_F(GameScreen, ASecondPromotionIsNotCutShortByTheFirst) {
    Play();
    // The first promotion has 10 seconds left when the second starts. After 20 seconds a timer
    // still running from the first would have ended the boost.
    Stage().speed.Setup(true, 10);
    Stage().speed.TimePromoButton();
    Idle(20);
    EXPECT_TRUE(Company().canUseBoost);
    EXPECT_EQ(SelectedSpeeds(), "boost");
}

TEST_F(GameScreen, BonusesNeedFollowersAndPayEvenWhenLeftAlone) {
    Play();
    int payouts = 0;
    // Both kinds of bonus are counted together, so it does not matter which kind turns up.
    Stage().ClickOnMoneyBubbleEvent += [&](std::int64_t) { ++payouts; };
    Stage().ClickOnEnhanceBubbleEvent += [&](float) { ++payouts; };
    Idle(30);
    EXPECT_EQ(payouts, 0);
    // A single follower is enough. The number of bonuses in 15 seconds is only bounded, not fixed.
    Game().AddFollowers(1);
    Idle(15);
    EXPECT_TRUE(payouts >= 1 && payouts <= 3) << payouts;
}

TEST_F(GameScreen, ABonusPaysOnceHoweverOftenItIsTapped) {
    Play("company.json", [](logic::Profile& company) { company.moneyPoints = 1'999'999; });
    // The clock is paused so that nothing but the bonus changes the balance: 1,999,999 + 10,000 =
    // 2,009,999, however many taps and seconds follow.
    Tap("game/speed/pause");
    Stage().bonusBubbles.bubbles[0]->ActivityMoney(1);
    Advance(1);
    Tap("game/bonusBubbles/0/money");
    Tap("game/bonusBubbles/0/money");
    Advance(5);
    EXPECT_EQ(Company().moneyPoints, 2'009'999);
    EXPECT_EQ(TextAt("game/bonusBubbles/0/amount"), "+10k");
}

TEST_F(GameScreen, ResearchBonusesFollowAllResearchEverEarned) {
    Play();
    Tap("game/speed/pause");
    // All that is earned is spent again, so the balance is back to nothing. A bonus taken from the
    // balance could not reach 100.
    Game().AddEnhance(500'000);
    Game().PayInMoneyAndEnhance(0, 500'000);
    Stage().bonusBubbles.bubbles[0]->ActivityEnhance(1);
    Advance(5);
    EXPECT_GE(Company().enhancePoints, 100);
    EXPECT_LE(Company().enhancePoints, 1000);
}

TEST_F(GameScreen, NineNoticesStackWaitOutAPauseAndMoveUp) {
    Play();
    Node& stack = Stage().stateBubbles;
    Stage().AddBubbleFollowers(true, 5);
    Advance(2);
    for (int i = 0; i < 9; ++i)
        Stage().AddBubbleMoney(false, -1500, "Rent:");
    Tap("game/speed/pause");
    Advance(10);
    // Ten notices were added but the stack holds nine, and ten seconds of pause use up none of
    // them.
    EXPECT_EQ(stack.ChildCount(), 9);

    Tap("game/speed/play");
    Advance(3.8f);
    ASSERT_EQ(stack.ChildCount(), 8);
    EXPECT_EQ(TextAt("game/stateBubbles/bubble/loss"), "-1,5K");
    // The rest have closed the gap: eight notices 40 apart run from 0 to -7 * 40 = -280.
    EXPECT_NEAR(stack.Children()[0]->Position().y, 0, 0.1);
    EXPECT_NEAR(stack.Children()[7]->Position().y, -280, 0.1);
}

TEST_F(GameScreen, APhoneShowsItsCostRoundedUpAndItsPriceCut) {
    Play();
    int raised = 0;
    Game().ui.UpdateCostEvent += [&] { ++raised; };
    const auto& creation = Game().ui.workshop.smartphone.creation;

    // The cost goes up to the next whole number, 1499.2 to 1500, and the price down, 2249.9 to
    // 2249. The profit shown, 749, is thus no higher than the real 750.7.
    Game().ui.UpdateCostInWorkshop(1499.2f, "Nova", 2249.9f);
    EXPECT_EQ(creation.textProductionCostInMenubar.Value(), "1500");
    EXPECT_EQ(creation.textProductionCostInMenubarOS.Value(), "1.5K");
    EXPECT_EQ(Stage().release.textProductionCost.Value(), "1500 $");
    EXPECT_EQ(Stage().release.textProductName.Value(), "Nova");
    EXPECT_EQ(Stage().release.textSellingPrice.Value(), "2249 $");
    // A change while the phone is still being designed must not raise the event; only the call for
    // a finished phone does.
    EXPECT_EQ(raised, 0);

    // A finished phone: the own system's pages show the whole figure too, and the release window opens.
    Game().ui.UpdateCostInWarningSales(99.2f, "Nova", 149.9f);
    EXPECT_EQ(creation.textProductionCostInMenubar.Value(), "100");
    EXPECT_EQ(creation.textProductionCostInMenubarOS.Value(), "100");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Stage().release.IsOpen());
}

} // namespace

} // namespace corvane::test
