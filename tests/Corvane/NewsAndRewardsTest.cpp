// The news, the notifications, the promotions, the rate prompt and the shop, played through the controller.
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Contracts/ContractsStage.h"
#include "UI/Stages/Game/Events/NewsProperties.h"
#include "UI/Stages/Game/Events/RatePrompt.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Notifications/NotificationPrefab.h"
#include "UI/Stages/Settings/SettingsStage.h"
#include "UI/Stages/Shop/ShopStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct NewsAndRewardsTest : testing::Test, test::GameWorld {
    // Every test starts with a company being played. One that needs the main menu has to call
    // Restart() first.
    NewsAndRewardsTest() { Play(); }

    logic::CorvaneLogic& Logic() { return Game().logic; }
    ui::GameStage& Screen() { return Game().ui.game; }
    auto& Saved() { return Company().notifications.notificationStructs; }

    void NextOffer() { Screen().release.PrepareSalesEvent(); }
    // The tap only starts the advert; the reward comes with Finish(). A test that calls
    // adverts->Close() instead gets nothing and can tap the same offer again.
    void Watch(std::string_view button) {
        Tap(button);
        adverts->Finish();
    }
    // Counts one start of sales directly, without producing a phone, and then lets 2.5 seconds
    // pass for the prompt to appear.
    void StartSales() {
        Screen().ratePrompt.CountSalesStart();
        Advance(2.5f);
    }
    void Reopen() {
        Restart();
        Continue();
    }
};

TEST_F(NewsAndRewardsTest, NewsComeEveryThreeMinutesUnlessTheClockStands) {
    Advance(181);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_TRUE(Shown("game/news/ticker"));
    EXPECT_EQ(TextAt("game/news/ticker/row/line"), TextAt("notifications/cards/0/description"));
    Tap("game/speed/pause");
    // These 200 seconds would bring the next news by themselves if paused time counted. After
    // resuming, 170 seconds are still short of the 180 needed, and ten more reach them.
    Advance(200);
    EXPECT_FALSE(Shown("game/news/ticker"));
    Tap("game/speed/play");
    Advance(170);
    EXPECT_EQ(Saved().size(), 1u);
    Advance(10);
    EXPECT_EQ(Saved().size(), 2u);
}

TEST_F(NewsAndRewardsTest, OnlyANewsCardsDescriptionFollowsTheLanguage) {
    // The news is stored so that its description can be translated again, while the contract's
    // message stays the text it was written as. The news card's title does not change either.
    Screen().newsProperties.ShowNewsEvent("contentEventsWithoutInfluence", 2);
    Game().ui.contracts.ContractFailedEvent(15'000);
    Game().ui.settings.language.SetCurrent(1);
    EXPECT_EQ(TextAt("notifications/cards/0/title"), "Information");
    EXPECT_TRUE(TextAt("notifications/cards/0/description").starts_with("Un gato"));
    EXPECT_EQ(TextAt("notifications/cards/1/description"), "Contract failed $15000");
}

TEST_F(NewsAndRewardsTest, DeletedAndExpiredCardsLeaveTheSave) {
    Days(3 * 7 + 3);
    Screen().newsProperties.ShowNew();
    Screen().newsProperties.ShowNew();
    Tap("game/menu/notifications");
    Tap("notifications/cards/1/delete");
    Game().Save();
    // 24 days have passed already, so this reaches day 24 + 4 + 308 + 2 = 338, two days beyond
    // twelve months of 28. The remaining card must still stand then and be gone one day later.
    Days(4 + 11 * 28 + 2);
    EXPECT_EQ(Saved().size(), 1u);
    Days(1);
    EXPECT_TRUE(Saved().empty());
    EXPECT_TRUE(Shown("notifications/empty"));
}

TEST_F(NewsAndRewardsTest, CardsStandOldestFirstAndALoadKeepsTheSavedOrder) {
    const auto cards = [this] { return Scene().Find("notifications/cards")->Children(); };
    const auto expectSavedOrder = [&] {
        // A failed assertion returns from this lambda only, but that is enough to keep the loop
        // from indexing past the shorter of the two lists.
        ASSERT_EQ(cards().size(), Saved().size());
        for (std::size_t card = 0; card < Saved().size(); ++card)
            EXPECT_TRUE(static_cast<ui::NotificationPrefab*>(cards()[card])->Record() == Saved()[card])
                << "card " << card << " shows " << TextAt(cards()[card]->Path() + "/description");
    };
    // Many cards, of types that choose no icon too, as an odd save may hold.
    for (int card = 0; card < 300; ++card) {
        logic::NotificationStruct record;
        record.description = "Card " + std::to_string(card);
        record.type = std::array{"news", "check", "cross", "", "mystery"}[card % 5];
        // The months start over after twelve cards while the year stays the same, so card 12 is
        // dated like card 0. A load that sorted by date would therefore break the saved order and
        // be noticed.
        record.month = 1 + card % 12;
        record.year = 2010;
        Saved().push_back(record);
    }
    Game().Save();
    const auto saved = Saved();
    Reopen();
    EXPECT_EQ(Saved(), saved);
    expectSavedOrder();

    Game().ui.contracts.ContractFailedEvent(15'000);
    EXPECT_EQ(TextAt(cards().back()->Path() + "/description"), "Contract failed $15000");
    Game().Save();
    Reopen();
    EXPECT_EQ(Saved().size(), saved.size() + 1);
    expectSavedOrder();
}

TEST_F(NewsAndRewardsTest, TheFourOffersCycleAndEachIsGrantedOnce) {
    Logic().SetEnhancePoints(3000);
    NextOffer();
    Watch("game/promotions/team_promo");
    EXPECT_EQ(Company().team.teamParametersBuff, 1.2f);
    EXPECT_FALSE(Scene().Find("game/promotions/team_promo"));

    NextOffer();
    EXPECT_EQ(TextAt("game/promotions/enhance/amount"), "+500");
    Watch("game/promotions/enhance");
    EXPECT_EQ(Logic().EnhancePoints(), 3500);

    NextOffer();
    Tap("game/promotions/coin");
    // An advert closed early must grant nothing and leave the offer in place, so the next line can
    // still find and tap it.
    adverts->Close();
    Watch("game/promotions/coin");
    EXPECT_EQ(Logic().MoneyPoints(), 55'000'000);

    NextOffer();
    Watch("game/promotions/time_promo");
    EXPECT_EQ(Company().timeForUseBoost, 1800);
    NextOffer();
    EXPECT_TRUE(Shown("game/promotions/team_promo"));
}

TEST_F(NewsAndRewardsTest, ALateRewardLeavesTheOfferThatReplacedItsOwn) {
    // Three steps reach the coin offer, and the four further on go once round the cycle to a new
    // coin offer. The reward from the shop's advert must not remove that one on behalf of the
    // abandoned advert.
    for (int offer = 0; offer < 3; ++offer)
        NextOffer();
    Tap("game/promotions/coin");
    adverts->Close();
    for (int offer = 0; offer < 4; ++offer)
        NextOffer();
    Tap("game/menu/shop");
    Watch("shop/company/adverts/money");
    Tap("shop/back");
    EXPECT_TRUE(Shown("game/promotions/coin"));
    EXPECT_EQ(Scene().Find("game/promotions")->ChildCount(), 1);
}

TEST_F(NewsAndRewardsTest, TheRatePromptComesAtTheSecondPhoneAndFiveYearsAfterACancel) {
    for (const bool asked : {false, true}) {
        StartSales();
        ASSERT_EQ(Shown("game/rating/prompt"), asked);
    }
    Tap("game/rating/prompt/cancel");
    StartSales();
    // The prompt's absence is checked before each year ends, the fifth included. Only the fifth
    // year end may bring it back, and the tap on rate after the loop needs it there.
    for (int year = 1; year <= 5; ++year) {
        EXPECT_FALSE(Shown("game/rating/prompt")) << year;
        Logic().gameTime.OnYearEndedEvent(2010 + year);
    }
    runtime->platform.settings.Set("reviewUrl", "store:corvane");
    Tap("game/rating/prompt/rate");
    EXPECT_EQ(system->openedUrls, std::vector<std::string>{"store:corvane"});
    Frame();

    Reopen();
    // Two starts are what brought the first prompt, so the same two must stay silent once the
    // player has rated.
    StartSales();
    StartSales();
    EXPECT_FALSE(Shown("game/rating/prompt"));
}

TEST_F(NewsAndRewardsTest, AnAdvertGrantsAShareWithinLimitsAndIsSavedAtOnce) {
    Tap("game/menu/shop");
    // The grant is a tenth of the balance, kept between 5 and 100 million. Debt gets the lower
    // limit, 300 million gets 30 million, and 2 billion gets 100 million instead of 200.
    for (const auto& [money, grant] : {std::pair<std::int64_t, std::int64_t>{-400'000, 5'000'000},
                                       {300'000'000, 30'000'000},
                                       {2'000'000'000, 100'000'000}}) {
        Logic().SetMoneyPoints(money);
        Watch("shop/company/adverts/money");
        EXPECT_EQ(Logic().MoneyPoints(), money + grant);
    }
    Logic().SetEnhancePoints(4005);
    EXPECT_EQ(TextAt("shop/company/adverts/research/amount"), "601");
    Watch("shop/company/adverts/research");
    Reopen();
    // The label shows a whole 601, but the balance keeps the fraction: 4,605.5 - 4,005 = 600.5. No
    // save is asked for before reopening, so the grant has to write itself.
    EXPECT_EQ(Logic().EnhancePoints(), 4605.5f);
}

TEST_F(NewsAndRewardsTest, ALinkPaysOnceAndNothingIsOfferedWithoutACompany) {
    Restart();
    Tap("main/shop");
    EXPECT_FALSE(Shown("shop/company/links/chat"));
    // Called directly, since no company is loaded. The balance checked at the end would show it if
    // this had paid anything.
    Game().ui.shop.moneyAndEnhanceShop.AdsMoneyButton();
    Tap("shop/back");

    Continue();
    Tap("game/menu/shop");
    Tap("shop/company/links/chat");
    Tap("shop/company/links/chat");
    Frame();
    Reopen();
    EXPECT_EQ(Logic().MoneyPoints(), 150'000'000);
    EXPECT_EQ(Logic().EnhancePoints(), 50);
    EXPECT_EQ(Company().isOpenDiscord, 1);
}

TEST_F(NewsAndRewardsTest, ClosingTheShopResumesTheClockButNotUnderAGameOver) {
    Tap("game/speed/pause");
    Tap("game/menu/shop");
    Tap("shop/back");
    EXPECT_TRUE(Logic().gameTime.CheckTimeStatus());
    // The debt leads to a notice and, once that is closed, to the game over, whose own button
    // opens the shop. Closing the shop from there must leave the clock standing.
    Logic().SetMoneyPoints(-2'000'000);
    Advance(1);
    Tap("info/debt/close");
    Tap("info/gameOver/shop");
    Tap("shop/back");
    EXPECT_FALSE(Logic().gameTime.CheckTimeStatus());
}

} // namespace
} // namespace corvane
