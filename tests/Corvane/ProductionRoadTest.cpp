/*
 * Takes phones, and once an own system, from the order through production, release, reviews and
 * sales, and checks money, saves and the clock on the way. StartPhone(), FinishPhone() and
 * ReadReviews() are the steps of that road and must run in this order, each relying on the state
 * the one before leaves; Release() runs all three. Most tests step in between them to reload,
 * change the workshop or open another window, and then check that the phone comes through
 * unchanged and is released once.
 */
#include "Corvane/Links/Links.h"
#include "Data/CorvaneData.h"
#include "Engine/Preferences.h"
#include "Leaderboard/AutoRegistration.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/Products/Families.h"
#include "Services/Functions.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/DailyStreak.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Game/StateBubbles.h"
#include "UI/Stages/Review/ReviewPrefab.h"
#include "UI/Stages/Review/ReviewStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct ProductionRoadTest : testing::Test, test::GameWorld {
    ProductionRoadTest() { Play(); }

    logic::SmartphoneProduct& Phone() { return Game().logic.workshop.smartphonePrototype; }
    bool ClockRuns() { return Game().logic.gameTime.CheckTimeStatus(); }

    void StartPhone(const std::string& name = "One") {
        // The defaults come first, so that the charge and the number of copies chosen after them
        // stand. The copies are chosen against the money held at this moment, so a test that
        // changes the balance has to do so before this call.
        Phone().DefaultSmartphoneProduction();
        Phone().ExtraCharge(0.2f);
        Phone().NumberOfCopies(0.1f, Company().moneyPoints);
        StartPhoneProduction(Game(), name);
    }

    // Runs only the days still missing, so it also works partway: with 10 build days and 3 passed
    // it runs 7.
    void FinishPhone() { Days(Company().buildDays - Company().passedDays); }

    // Needs a finished phone whose release window is open. The clock stands while the reviews are
    // read, and it is closing them, not opening them, that puts the phone on sale and starts the
    // clock again.
    void ReadReviews() {
        Tap("game/release/reviews");
        Advance(5);
        EXPECT_FALSE(ClockRuns());
        EXPECT_TRUE(Shown("review/startsSales"));
        const std::size_t onSale = Company().products.releasedSmartphones.size();
        Tap("review/close");
        EXPECT_TRUE(ClockRuns());
        EXPECT_EQ(Company().products.releasedSmartphones.size(), onSale + 1);
    }

    void Release(const std::string& name = "One") {
        StartPhone(name);
        FinishPhone();
        ReadReviews();
    }

    void Reopen() {
        Restart();
        Continue();
    }
};

TEST_F(ProductionRoadTest, TheOutlayIsPaidRoundedUpAndAnOwnSystemInFull) {
    const std::int64_t money = Company().moneyPoints;
    // A float near this size moves in steps of an eighth, so the outlay is held as 1,234,567.375.
    // The fraction is charged as a whole unit, which gives 1,234,568.
    Phone().productionOutlay = 1'234'567.4f;
    StartPhoneProduction(Game(), "One");
    EXPECT_EQ(money - Company().moneyPoints, 1'234'568);
    EXPECT_TRUE(Company().team.teamIsBusy);
    FinishPhone();
    ReadReviews();

    Company().moneyPoints = 0;
    // Six billion does not fit in 32 bits, so a narrower type anywhere on the way would show in
    // the debt. A float holds this number exactly.
    Phone().SetProductionCost(6e9f);
    StartOSProduction(Game(), "OS v1");
    EXPECT_EQ(Company().moneyPoints, -6'000'000'000);
}

TEST_F(ProductionRoadTest, TheCreationBubbleShowsAnOutlayBeyondTwoBillionInFull) {
    // Beyond the largest 32-bit int, 2,147,483,647, yet exact as a float, so the bubble's text can
    // be compared in full.
    Phone().productionOutlay = 3e9f;
    StartPhoneProduction(Game(), "One");
    const std::vector<Node*> bubbles = Game().ui.game.stateBubbles.Children();
    ASSERT_FALSE(bubbles.empty());
    const auto& newest = static_cast<const ui::StateBubblesProperties&>(*bubbles.back());
    EXPECT_EQ(newest.textTitle.Value(), Translate("production_creation"));
    EXPECT_EQ(newest.textReduction.Value(), "-" + Functions::CutIntValue(3'000'000'000));
}

TEST_F(ProductionRoadTest, ALoadResumesTheCountersWhereTheyStood) {
    StartPhone();
    Days(20);
    Game().Save();
    const std::string bugs = TextAt("game/counters/values/bugs");
    const int design = std::stoi(TextAt("game/counters/values/design"));
    const std::string percent = TextAt("game/production/percent");
    Reopen();
    EXPECT_EQ(TextAt("game/production/percent"), percent);
    EXPECT_EQ(TextAt("game/counters/values/bugs"), bugs);
    // The design counter may differ by one after loading, whereas the percentage and the bugs must
    // match exactly.
    EXPECT_NEAR(std::stoi(TextAt("game/counters/values/design")), design, 1);
    EXPECT_TRUE(Company().team.teamIsBusy);
}

TEST_F(ProductionRoadTest, AFinishedPhoneWaitsOverALoadAndIsReleasedOnce) {
    StartPhone();
    FinishPhone();
    const std::string price = TextAt("game/release/price");
    Game().Save();
    Reopen();
    EXPECT_TRUE(Shown("game/release"));
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(TextAt("game/release/price"), price);

    // The whole release, from opening the reviews to closing them, may write the save only once.
    const int saves = Saves();
    ReadReviews();
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_TRUE(ClockRuns());

    Reopen();
    EXPECT_FALSE(Shown("game/release"));
    EXPECT_TRUE(Shown("game/sales/smartphone0"));
    EXPECT_EQ(Company().products.releasedSmartphones.size(), 1);
}

TEST_F(ProductionRoadTest, APhoneIsSoldAsItWasOrderedWhateverHappensMeanwhile) {
    Phone().properties.layoutScreenIslands = 1;
    StartPhone();
    // Taken right after the order, as the reference for everything that follows: opening the
    // workshop again, new money, another language and two reloads, one during production and one
    // with the finished phone waiting.
    const logic::SmartphonePrototypeStruct ordered = Phone().Snapshot();
    Days(3);
    Game().Save();
    Reopen();
    for (const char* button : {"game/menu/workshop", "workshop/branch/smartphone"})
        Tap(button);
    Game().AddMoney(1'000'000);
    Game().data.ChangeLanguage(4);
    Game().Save();
    FinishPhone();
    Game().Save();
    Reopen();
    ReadReviews();

    const auto& sold = *Company().products.releasedSmartphones.at(0);
    EXPECT_EQ(sold.properties, ordered.properties);
    // The income is the ordered cost plus the ordered charge: a cost of 100 with the charge of 0.2
    // gives 120.
    EXPECT_EQ(sold.IncomeForDevice(), ordered.productionCost * (1 + ordered.extraCharge));
    EXPECT_EQ(sold.numberOfCopies, ordered.numberOfCopies);
}

TEST_F(ProductionRoadTest, TheReviewsGradeThePhoneBeingReleasedAndNotTheLastStoredScore) {
    StartPhone();
    FinishPhone();
    // A stale score far from the phone's own ranking. Reviews that read it would show about 9.5
    // stars, well outside the 2.5 to 3.5 allowed below.
    Prefs().SetFloat("PostMarkupReviewScore", 9.5f);
    Phone().ranking = 3;
    Tap("game/release/reviews");
    Advance(5);
    const std::vector<Node*> cards = Game().ui.review.reviewsContainer.Children();
    ASSERT_EQ(cards.size(), ui::ReviewStage::ReviewCount);
    for (const Node* card : cards)
        EXPECT_NEAR(static_cast<const ui::ReviewPrefab*>(card)->stars.Value(), 3, 0.5f);
}

TEST_F(ProductionRoadTest, EachReleaseReachesTheBoardsAndTheSecondStartsTheDailyReward) {
    int notices = 0;
    leaderboard::AutoRegistration::LeaderboardsUpdated.Add(*this, [&] { ++notices; });
    for (const int phones : {1, 2}) {
        Release();
        EXPECT_EQ(notices, phones);
        EXPECT_EQ(ui::DailyStreak::IsActivated(), phones == 2);
    }
}

TEST_F(ProductionRoadTest, APhonesWindowEndsAFamilysRelease) {
    StartPhone();
    logic::LaptopProduct laptop;
    // Handed over as both callbacks of the laptop's release, so the test fails if the phone's
    // reviews still lead into the window that was opened before.
    const auto wrongRoad = [] { ADD_FAILURE(); };
    Game().ui.game.release.ShowFamilyRelease<logic::LaptopFamily>(laptop, nullptr, wrongRoad, wrongRoad);
    FinishPhone();
    ReadReviews();
    EXPECT_TRUE(Company().isSale);
}

TEST_F(ProductionRoadTest, TheSystemTabOpensAFinishedOwnSystemAndTakesNothingBack) {
    const auto visitSystemTab = [this] {
        for (const char* button : {"game/menu/workshop", "workshop/branch/smartphone",
                                   "workshop/smartphone/naming/next", "workshop/smartphone/creation/tabs/os"})
            Tap(button);
    };
    bool& opened = Company().products.switchOpSystemTypeOwnOSOpened;
    opened = true;
    visitSystemTab();
    // Reads the flag and clears it in one step. This first visit must leave a set flag alone
    // although no own system has been made; the last visit must set it again once one is finished.
    EXPECT_TRUE(std::exchange(opened, false));

    for (const char* button : {"workshop/smartphone/creation/ownOS", "workshop/os/creation/tabs/production",
                               "workshop/os/creation/start"})
        Tap(button);
    EXPECT_TRUE(Company().team.teamIsBusy);
    Advance(65);
    EXPECT_FALSE(Shown("game/production"));
    visitSystemTab();
    EXPECT_TRUE(opened);
}

TEST_F(ProductionRoadTest, PhonesEarnWithOneWriteADayUntilTheirCardsGo) {
    Release("One");
    Release("Two");
    const auto& two = *Company().products.releasedSmartphones.at(1);
    ASSERT_EQ(Company().productSalesProperties.size(), 2);
    const int saves = Saves();
    const std::int64_t money = Company().moneyPoints;
    Game().ui.game.PauseGame(true);
    Days(14);
    EXPECT_EQ(Saves(), saves + 14);
    EXPECT_GT(Company().moneyPoints, money);
    EXPECT_GT(Company().followersPoints, 0);
    // The sales cards are kept in the order of the releases, so index 1 is the second phone in
    // both lists.
    EXPECT_EQ(Company().productSalesProperties[1].sold, two.soldCopies);

    Days(logic::CorvaneLogic::MaxSalesDays);
    // The days end the sales, and these further seconds let the cards leave the screen before they
    // are counted.
    Advance(4);
    EXPECT_FALSE(Company().isSale);
    EXPECT_TRUE(Company().productSalesProperties.empty());
    EXPECT_EQ(Scene().Find("game/sales")->ChildCount(), 0);
}

} // namespace
} // namespace corvane
