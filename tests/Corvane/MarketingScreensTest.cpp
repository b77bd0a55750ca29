// The marketing pages and the presentation, played through the controller.
#include "Data/CorvaneData.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/Products/Families.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Marketing/MarketAnalysis.h"
#include "UI/Stages/Marketing/MarketingCampaign.h"
#include "UI/Stages/Marketing/MarketingStage.h"
#include "UI/Stages/Presentation/Presentation.h"
#include "UI/Stages/Presentation/PresentationTexts.h"
#include "support/GameWorld.h"
#include "support/RichCompany.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane {
namespace {

// The accessors go through Game() or Company() on each call, so a test can use them again after
// Reload() instead of holding a reference taken before it.
struct MarketingScreens : testing::Test, test::GameWorld {
    logic::CorvaneLogic& Logic() { return Game().logic; }
    logic::Marketing& Record() { return Company().marketing; }
    ui::MarketingStage& Hub() { return Game().ui.marketing; }
    // Both balances are replaced, not added to. A test that calls this in a loop starts each round
    // from the same sums, whatever the round before left over.
    void Give(std::int64_t money, float research) {
        Logic().SetEnhancePoints(research);
        Logic().SetMoneyPoints(money);
    }
    // The path starts at the game's own menu, so a test that is already inside the marketing
    // screen has to tap marketing/back before calling this again, or tap the tab directly. One
    // frame runs between opening the screen and choosing its page.
    void Open(const std::string& page) {
        Tap("game/menu/marketing");
        Frame();
        Tap("marketing/tabs/" + page);
    }
    // The path must name a Slider: the cast is to a reference, so a node of another type throws
    // std::bad_cast rather than being skipped. The tests pass 1 to reach the slider's upper end.
    void Slide(const std::string& path, float value) {
        dynamic_cast<Slider&>(*Scene().Find(path)).Slide(value);
    }
    void Reload() {
        LogOut();
        Continue();
    }
    /// With a device of each family on sale, and if `busy` another in production.
    void PlayRich(bool busy) {
        Play("company.json", [busy](logic::Profile& company) {
            company.products = test::RichCompany({.devices = 6, .busy = busy})->products;
        });
    }
};

TEST_F(MarketingScreens, ACampaignIsPaidWeeklyAndSurvivesAReload) {
    Play();
    Open("campaign");
    Tap("marketing/campaign/channels/1/button");
    Slide("marketing/campaign/days", 1);
    Slide("marketing/campaign/budget", 1);
    const auto money = Logic().MoneyPoints();
    Tap("marketing/campaign/launch");
    // The launch itself takes nothing. The charge of 4 * 6,000 = 24,000 is found only after the
    // seven days below, when the boost has also gone back to 0.
    EXPECT_EQ(Logic().MoneyPoints(), money);

    Tap("marketing/back");
    Reload();
    // Read after the reload and before any day passes, so the boost has to be restored by loading
    // and not by the next day's work.
    EXPECT_FLOAT_EQ(Hub().marketingCampaign.SalesBoost, 14.6f);
    Days(7);
    EXPECT_EQ(Logic().MoneyPoints(), money - 4 * 6'000);
    EXPECT_EQ(Hub().marketingCampaign.SalesBoost, 0);
}

TEST_F(MarketingScreens, ACampaignRaisesTheDemandForAllSixFamilies) {
    PlayRich(false);
    const logic::Products& products = Company().products;
    Logic().StartSales();
    // The phone is added by hand and the other families follow through ForEachFamily. It therefore
    // stands at index 0, which the checks at the end rely on when they treat it apart from the
    // rest.
    std::vector<logic::ProductBase*> devices{products.releasedSmartphones.back().get()};
    logic::ForEachFamily(
        [&]<class Family>(Family) { devices.push_back((products.*Family::Released).back().get()); });
    for (logic::ProductBase* device : devices) {
        // Rated so low that even the boosted demand stays within the batch.
        device->ranking = 0.1f;
        device->numberOfCopies = device->copiesRemain = 10'000'000;
    }
    // One day without a campaign gives each device its own baseline. The second day differs by the
    // campaign, so the checks can compare ratios and need no absolute demand.
    Days(1);
    std::vector<double> plain;
    for (const logic::ProductBase* device : devices)
        plain.push_back(device->willBeSold);
    Open("campaign");
    Tap("marketing/campaign/launch");
    Days(1);
    // A boost of 3.5 comes on top of the plain demand of 1: a phone that would sell 100 a day has
    // to sell 450.
    EXPECT_NEAR(devices.front()->willBeSold / plain.front(), 1 + 3.5, 0.01);
    // Some families have a boost of their own, which the campaign's only adds to.
    for (std::size_t family = 1; family < devices.size(); ++family)
        EXPECT_GT(devices[family]->willBeSold / plain[family], 2) << family;
}

TEST_F(MarketingScreens, AStudyFollowsTheLatestBalanceAndOtherwiseLeadsToTheShop) {
    Play();
    Open("advertising");
    EXPECT_TRUE(Record().AdvertisementTypes[11].isImprove);
    // The page first sees a balance that is exactly enough and then one that is a single unit
    // short, so the block has to appear through the change of money while the page is open.
    Give(50'000, 78);
    Logic().SetMoneyPoints(49'999);
    Tap("marketing/advertising/channels/2/buy/blocked");
    EXPECT_TRUE(Shown("shop"));
    Game().ui.Screen("shop").Activity(false);

    // Research still stands at 78, since the blocked tap took nothing. Both balances then end at
    // 0, which shows that having exactly the price is enough.
    Logic().SetMoneyPoints(50'000);
    Tap("marketing/advertising/channels/2/buy/button");
    EXPECT_EQ(Logic().MoneyPoints(), 0);
    EXPECT_EQ(Logic().EnhancePoints(), 0);
    Tap("marketing/tabs/campaign");
    Tap("marketing/campaign/channels/2/button");
    // Channel 0 was not tapped here: it is already chosen when the page is used, and tapping the
    // newly studied channel 2 adds to the list instead of replacing it.
    EXPECT_EQ(Record().ActiveButtonsIndexList, (std::vector{0, 2}));
}

TEST_F(MarketingScreens, EachLevelIsChargedItsOwnPriceAndWidensItsSlider) {
    Play();
    Open("campaign");
    // The slider is left at its end before the upgrade. After the budget purchase its text has to
    // read 2X without another slide, although the advertising tab is the open one.
    Slide("marketing/campaign/budget", 1);
    Tap("marketing/tabs/advertising");
    for (const std::string ladder : {"days", "budget"}) {
        // What is left would pay for level 2 again, but not for level 3.
        Give(31'000, 1'000);
        Tap("marketing/advertising/" + ladder + "/buy/button");
        // Level 2 costs 31,000 - 16,000 = 15,000 and 100 research. With 16,000 left, a button
        // still comparing against the old price would stay open.
        EXPECT_EQ(Logic().MoneyPoints(), 16'000);
        EXPECT_EQ(Logic().EnhancePoints(), 900);
        EXPECT_TRUE(Shown("marketing/advertising/" + ladder + "/buy/blocked"));
    }
    EXPECT_EQ(TextAt("marketing/campaign/budgetText"), "2X");

    Give(1'000'000, 20'000);
    // Both ladders already hold level 2, so buying starts at 3: six more purchases for the days
    // and three for the budget.
    for (const auto& [ladder, top] : {std::pair{"days", 8}, {"budget", 5}})
        for (int level = 3; level <= top; ++level)
            Tap("marketing/advertising/" + std::string(ladder) + "/buy/button");
    // With nothing left to spend, a finished ladder must show its maximum and not the block that
    // an unaffordable level would show.
    Give(0, 0);
    for (const std::string ladder : {"days", "budget"}) {
        EXPECT_TRUE(Shown("marketing/advertising/" + ladder + "/buy/max")) << ladder;
        EXPECT_FALSE(Shown("marketing/advertising/" + ladder + "/buy/blocked")) << ladder;
    }

    Tap("marketing/back");
    Reload();
    Open("campaign");
    Slide("marketing/campaign/days", 1);
    Slide("marketing/campaign/budget", 1);
    EXPECT_EQ(TextAt("marketing/campaign/daysText"), "60");
    EXPECT_EQ(TextAt("marketing/campaign/budgetText"), "6X");
}

TEST_F(MarketingScreens, APaidAnalysisSurvivesAReloadAndGivesOneResult) {
    Play();
    // The money is exact and the research is one short of 500, so research alone must be able to
    // block the offer.
    Give(20'000, 499);
    Open("analysis");
    EXPECT_TRUE(Shown("marketing/analysis/offer/pay/blocked"));
    Give(20'000, 500);
    Tap("marketing/analysis/offer/pay/button");
    EXPECT_EQ(Logic().MoneyPoints(), 0);
    Tap("marketing/back");

    // The first load has to finish the analysis that was paid for before it. The second has to
    // find that result stored and must neither run the analysis again nor add a copy.
    for (int load = 0; load < 2; ++load) {
        Reload();
        Open("analysis");
        Advance(16);
        ASSERT_EQ(Record().AnalysisPrefabs.size(), 1u);
        EXPECT_EQ(TextAt("marketing/analysis/results/0/year"), std::to_string(Company().CurrentYear()));
        EXPECT_FALSE(Record().CanAnalyze);
        Tap("marketing/back");
    }
}

// The company keeps the names of its founding language, which the analyses are stored under.
TEST_F(MarketingScreens, ChannelsAreShownInThePlayersLanguageAndKeptInTheFoundersLanguage) {
    LocalizationManager::SetLanguage(1);
    Found(0, "");
    LocalizationManager::SetLanguage(4);
    Give(20'000, 500);
    Open("analysis");
    Tap("marketing/analysis/offer/pay/button");
    Advance(16);
    ASSERT_EQ(Record().AnalysisPrefabs.size(), 1u);
    const logic::AnalysisPrefabStruct& result = Record().AnalysisPrefabs[0];
    const std::string cards = "marketing/campaign/channels/";
    EXPECT_EQ(TextAt(cards + "0/name"), "Fernsehen");
    EXPECT_EQ(TextAt(cards + "1/name"), "Radiowerbung");

    const auto& channels = Record().AdvertisementTypes;
    EXPECT_EQ(channels[0].analysisText, "Televisión");
    // Each stored name is looked up among the channels to get an index, and the card with that
    // index supplies the name expected on screen. A stored "Televisión" leads to channel 0, whose
    // card reads "Fernsehen".
    for (int place = 0; const std::string& kept : {result.FirstType, result.SecondType, result.ThirdType}) {
        const auto channel = std::ranges::find(channels, kept, &logic::AdvertisementType::analysisText);
        // This has to stop the test before the subtraction below, because the end iterator would
        // give the index of a card that does not exist.
        ASSERT_NE(channel, channels.end()) << kept;
        EXPECT_EQ(TextAt("marketing/analysis/results/0/channels/" + std::to_string(place++) + "/name"),
                  TextAt(cards + std::to_string(channel - channels.begin()) + "/name"))
            << kept;
    }
    // The language is set through a static call and not on this fixture, so it is put back to 0
    // for the tests that run afterwards.
    LocalizationManager::SetLanguage(0);
}

// The month end is saved, so a game closed before the analysis ends does not wait for four more.
TEST_F(MarketingScreens, AnExpiryUnderARunningAnalysisAllowsTheNextOnlyAfterItAndOutlivesAReload) {
    for (const bool reload : {false, true}) {
        SCOPED_TRACE(reload);
        // Starting at 3 puts the expiry at the next month end, which falls within the 28 days
        // below.
        Play("company.json", [](logic::Profile& company) { company.marketing.CountMonthsAfterAnalysis = 3; });
        Open("analysis");
        Hub().marketAnalisis.ShowAds();
        Days(28);
        Hub().marketAnalisis.ShowAds();
        if (reload) {
            Restart();
            Continue();
            Open("analysis");
        }
        EXPECT_FALSE(Shown("marketing/analysis/offer"));
        Advance(16);
        EXPECT_EQ(Record().AnalysisPrefabs.size(), 1u);
        EXPECT_TRUE(Record().CanAnalyze);
        EXPECT_TRUE(Shown("marketing/analysis/offer"));
        // Closes the game so that the second pass begins its own company with Play() and not on
        // the open analysis page.
        Restart();
    }
}

TEST_F(MarketingScreens, AnAdvertBuysAnAnalysisThatSurvivesAReloadWhileOlderMarksLast) {
    // Channel 5 is already marked as analysed when the advert's analysis starts, so a leftover
    // mark must not be taken for the end of the new one.
    Play("company.json",
         [](logic::Profile& company) { company.marketing.AdvertisementTypes[5].analysisDone = true; });
    const auto money = Logic().MoneyPoints();
    Open("analysis");
    Tap("marketing/analysis/offer/watch");
    adverts->Finish();
    Tap("marketing/back");
    Reload();
    Open("analysis");
    Advance(16);
    EXPECT_EQ(Record().AnalysisPrefabs.size(), 1u);
    EXPECT_EQ(Logic().MoneyPoints(), money);
}

TEST_F(MarketingScreens, APhonesBarsMeasureItsDesignAgainstTheBestThatCanBeMade) {
    Play();
    logic::SmartphoneProduct& phone = Logic().workshop.smartphonePrototype;
    // Shows the presentation afresh and lets it run for 1.1 seconds before the bar is read. The
    // points are 1,200 each time, so a difference between two calls can come only from the design.
    const auto present = [&] {
        // In production a phone carries its team's points, which know no limit.
        phone.designPoints = 1'200;
        Game().ui.presentation.Activity(true);
        Advance(1.1f);
        Game().ui.presentation.Activity(false);
        EXPECT_EQ(TextAt("presentation/design/points"), "1,200");
        return Game().ui.presentation.design.bar1.Value();
    };
    EXPECT_LT(present(), 0.33f);
    for (const data::Parameter& parameter : phone.properties.Parameters()) {
        const std::vector<float>& points = Game().data.smartphone.designPoints[parameter];
        // Picks the index of the best option, not its points: for {1, 4, 2} it stores 1. With
        // every parameter at its best the bar must be full.
        phone.properties[parameter] = int(std::ranges::max_element(points) - points.begin());
    }
    EXPECT_FLOAT_EQ(present(), 1);
}

TEST_F(MarketingScreens, ThePresentationSellsItsOfferIntoDebtAndPromotesForAWeek) {
    PlayRich(true);
    Game().ui.presentation.Activity(true);
    logic::VRProduct& headset = *Company().products.vrInProduction;
    EXPECT_EQ(TextAt("presentation/name"), headset.productName);

    // One unit cannot pay for the offer, so the purchase has to push the balance below zero. The
    // price is 5% of the whole batch's cost: 1,000 copies at 100 each cost 5,000 and leave -4,999.
    // The tolerance of 2 covers that starting unit and the rounding.
    Give(1, 0);
    const float followers = Logic().FollowersPoints();
    Tap("presentation/offer/buy");
    EXPECT_NEAR(double(Logic().MoneyPoints()), -0.05 * headset.ProductionCost() * headset.numberOfCopies, 2);
    EXPECT_GT(Logic().FollowersPoints(), followers);
    EXPECT_EQ(TextAt("presentation/money"), ui::Short(Logic().MoneyPoints()));

    Give(1'000'000, 0);
    const int saves = Saves();
    Tap("presentation/promo");
    EXPECT_EQ(Saves(), saves + 1);
    // The boost must still stand after the sixth day and be gone after the seventh.
    Days(6);
    EXPECT_EQ(Hub().marketingCampaign.FollowersBoost, 20);
    Days(1);
    EXPECT_EQ(Hub().marketingCampaign.FollowersBoost, 0);

    Game().ui.presentation.StartPromoFromInspector();
    Game().ui.presentation.StopSelfPromo();
    EXPECT_EQ(Hub().marketingCampaign.SalesBoost, 0);
}

TEST(PresentationTexts, ShortNumbersAreRounded) {
    // The unit is chosen before rounding, so 999,999 becomes 1,000K and not 1M. One digit before
    // the point keeps a decimal, two do not. INT64_MIN is included because its magnitude does not
    // fit in the same type, so plain negation would overflow.
    for (const auto& [value, text] : {std::pair<std::int64_t, const char*>{999, "999"},
                                      {-1'500, "-1.5K"},
                                      {25'600, "26K"},
                                      {999'999, "1,000K"},
                                      {INT64_MIN, "-9.2Qi"}})
        EXPECT_EQ(ui::Short(value), text);
}

} // namespace
} // namespace corvane
