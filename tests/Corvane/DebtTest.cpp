/*
 * Drives a company's balance across the lines of debt and checks which panels come up, what the
 * rescue loan costs and when the clock may run. Below zero comes a warning, at -500,000 the offer
 * of a loan and at -1,000,000 the end of the game. SetMoney moves the balance and reports the
 * panels; TakeLoan and MillionsPaidInAMonth follow a loan until it is repaid. Other tests show
 * which income lifts game over, and that a deleted company stays deleted.
 */
#include "Logic/CorvaneLogic.h"
#include "Logic/Savings.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/BonusBubbles.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Shop/ShopStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane::test {

namespace {

class DebtTest : public testing::Test, public GameWorld {
protected:
    // With the sum set before loading, a test can begin in debt, when the panels come from the
    // load and not from a change.
    void PlayWith(std::int64_t money, float followers = 0) {
        Play("company.json", [&](logic::Profile& company) {
            company.moneyPoints = money;
            company.followersPoints = followers;
        });
    }

    /// Returns the popups that the change opens, and closes those that can be closed.
    std::string SetMoney(std::int64_t money) {
        // The difference goes through AddMoney so that the game itself notices the change; the
        // short wait after it lets the panels open.
        Game().AddMoney(money - Company().moneyPoints);
        Advance(0.3f);
        std::string opened;
        // The warning comes before the offer, so it is looked for and closed first.
        for (const std::string popup : {"debt", "offer"})
            if (Shown("info/" + popup)) {
                opened += popup + ' ';
                Tap("info/" + popup + "/close");
            }
        // Game over is left open, so each later call reports it again until something lifts it.
        return Shown("info/gameOver") ? opened + "gameOver " : opened;
    }

    void TakeLoan() {
        Tap("info/debt/close");
        Tap("info/offer/take");
    }

    /// Returns what the month cost beyond its salaries and rent, which are far below a million.
    std::int64_t MillionsPaidInAMonth() {
        Game().AddMoney(100'000'000 - Company().moneyPoints);
        // Setting the month sets off its payments. December wraps round: 12 % 12 + 1 is 1.
        Company().SetCurrentMonth(Company().CurrentMonth() % 12 + 1);
        return (100'000'000 - Company().moneyPoints) / 1'000'000;
    }

    bool ClockRuns() { return Game().logic.gameTime.CheckTimeStatus(); }
    std::string SavedText() { return files->contents[logic::Savings::FileName(0)]; }
};

TEST_F(DebtTest, EachSpellOfDebtWarnsOnceAndOffersOnce) {
    PlayWith(100);
    // The lines include their own value: -499,999 brings nothing new, -500,000 the offer. Back at
    // 0 the spell ends, so -700,000, which crosses two lines at once, brings warning and offer
    // anew.
    const std::pair<std::int64_t, const char*> changes[] = {{0, ""},
                                                            {-100, "debt "},
                                                            {-499'999, ""},
                                                            {-500'000, "offer "},
                                                            {-999'999, ""},
                                                            {0, ""},
                                                            {-700'000, "debt offer "},
                                                            {-1'000'000, "gameOver "},
                                                            {-1'000'001, "gameOver "},
                                                            // Income that is not the shop's lifts nothing.
                                                            {-999'999, "gameOver "}};
    for (const auto& [money, popups] : changes)
        EXPECT_EQ(SetMoney(money), popups) << money;
}

TEST_F(DebtTest, ACompanyLoadedInDebtIsPaidWhatItsFollowersEarnedAndItWasShown) {
    // Each tier is tried at its edges: 1,000 followers raise the loan from 1 to 5 million, and
    // 10,000 raise it to 25.
    const std::pair<float, int> tiers[] = {{999, 1}, {1'000, 5}, {9'999, 5}, {10'000, 25}};
    for (const auto& [followers, millions] : tiers) {
        PlayWith(-600'000, followers);
        EXPECT_EQ(TextAt("info/offer/label"), "TAKE " + std::to_string(millions) + "M");
        // These followers would reach the highest tier, but the amount was fixed when the offer
        // was shown: with 999 at loading, the company ends at 1,000,000 - 600,000 = 400,000.
        Game().AddFollowers(50'000);
        TakeLoan();
        EXPECT_EQ(Company().moneyPoints, millions * 1'000'000 - 600'000);
        Restart();
    }
}

TEST_F(DebtTest, TheLoanOutlivesARestartAndIsRepaidTwiceOverInTheTwelfthMonth) {
    PlayWith(-600'000, 2'000);
    TakeLoan();
    EXPECT_NE(SavedText().find("\"rescueLoanAmount\":5000000"), std::string::npos);
    // Eleven months cost nothing, and the restart after each means that the count of months must
    // come from the save. The twelfth takes 10 million, twice the 5 that were lent.
    for (int month = 1; month < 12; ++month) {
        EXPECT_EQ(MillionsPaidInAMonth(), 0) << month;
        Restart();
        Continue();
    }
    EXPECT_EQ(MillionsPaidInAMonth(), 10);
    Game().Save();
    // A repaid loan leaves no field behind in the save, and the next month costs nothing more.
    EXPECT_EQ(SavedText().find("rescueLoan"), std::string::npos);
    EXPECT_EQ(MillionsPaidInAMonth(), 0);
}

TEST_F(DebtTest, WhileALoanRunsOnlyGameOverComes) {
    PlayWith(-600'000);
    TakeLoan();
    // The loan lifted the company to 400,000; without one running, a fall to -700,000 would bring
    // both warning and offer.
    EXPECT_EQ(SetMoney(-700'000), "");
    EXPECT_EQ(SetMoney(-1'000'000), "gameOver ");
}

TEST_F(DebtTest, GameOverHoldsTheClockUntilItIsLiftedAndTheOverlayStays) {
    PlayWith(100);
    SetMoney(-600'000);
    SetMoney(-1'200'000);
    Tap("info/gameOver/giveUp");
    Tap("info/gameOver/shop");
    Tap("shop/back");
    EXPECT_FALSE(ClockRuns());
    // -1,200,000 + 300,000 = -900,000: still in debt, but above the line of game over, which is
    // enough to lift it.
    Game().ui.shop.moneyAndEnhanceShop.ClaimDailyMoneyReward(300'000);
    Advance(0.3f);
    EXPECT_EQ(Company().moneyPoints, -900'000);
    EXPECT_FALSE(Shown("info/gameOver"));
    EXPECT_TRUE(ClockRuns());
    EXPECT_TRUE(Shown("info"));
}

TEST_F(DebtTest, OnlyTheShopsGrantLiftsGameOverAndOnlyAboveTheLine) {
    PlayWith(100);
    EXPECT_EQ(SetMoney(-600'000), "debt offer ");
    EXPECT_EQ(SetMoney(-1'000'000), "gameOver ");
    // A bubble that times out under the panel pays all the same.
    ui::BubblesPropertis& bubble = *Game().ui.game.bonusBubbles.bubbles[0];
    bubble.ActivityMoney(1);
    Advance(1);
    bubble.ActivityMoney(0);
    Advance(1);
    EXPECT_GT(Company().moneyPoints, -1'000'000);
    EXPECT_TRUE(Shown("info/gameOver"));

    // An advert pays at least five million: the first leaves the company below the line.
    EXPECT_EQ(SetMoney(-7'000'000), "gameOver ");
    Tap("info/gameOver/shop");
    // If an advert pays 5 million, the first leads from -7,000,000 to -2,000,000 and the second to
    // 3,000,000, so the panel goes only in the second round.
    for (const bool lifted : {false, true}) {
        Tap("shop/company/adverts/money");
        adverts->Finish();
        Advance(0.3f);
        EXPECT_EQ(Shown("info/gameOver"), !lifted) << Company().moneyPoints;
    }
    EXPECT_GT(Company().moneyPoints, 0);
    // The grant must be on disk already, without a save being asked for here.
    EXPECT_NE(SavedText().find("\"moneyPoints\":" + std::to_string(Company().moneyPoints)),
              std::string::npos);
}

TEST_F(DebtTest, TheRewardOfAShopLinkPaysButLeavesGameOverToTheGrant) {
    PlayWith(-1'200'000);
    // Loaded this deep in debt, the company gets the warning as well as game over, and the warning
    // has to be closed first.
    Tap("info/debt/close");
    Tap("info/gameOver/shop");
    Tap("shop/company/links/chat");
    Advance(0.3f);
    EXPECT_GT(Company().moneyPoints, 0);
    EXPECT_TRUE(Shown("info/gameOver"));
    Tap("shop/company/adverts/money");
    adverts->Finish();
    Advance(0.3f);
    EXPECT_FALSE(Shown("info/gameOver"));
}

TEST_F(DebtTest, ClosingTheBreakReminderLeavesTheClockToTheWarningUnderIt) {
    PlayWith(-100);
    Game().logic.BreakTimeEvent();
    Advance(0.3f);
    Tap("info/break/close");
    // Reminder and warning each hold the clock, so closing one leaves the other's hold in place.
    EXPECT_FALSE(ClockRuns());
    Tap("info/debt/close");
    EXPECT_TRUE(ClockRuns());
}

TEST_F(DebtTest, ADeletedCompanyIsNeverWrittenAgain) {
    PlayWith(100);
    // A single fall past both lower lines skips the loan offer.
    EXPECT_EQ(SetMoney(-2'000'000), "debt gameOver ");
    EXPECT_FALSE(ClockRuns());
    Tap("info/gameOver/giveUp");
    Tap("info/gameOver/final/delete");
    system->FocusChanged(false);
    Advance(60);
    EXPECT_TRUE(Shown("main"));
    EXPECT_FALSE(files->Exists(logic::Savings::FileName(0)));
}

} // namespace

} // namespace corvane::test
