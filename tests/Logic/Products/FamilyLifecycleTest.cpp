/*
 * Runs the lifecycle of a product family from a prototype through production, reviews and sales to
 * completion, and checks refusals, ratings, research, demand and averages on the way. The typed
 * tests repeat for the families in AllFamilies; the others use one family whose features suit the
 * rule. FamilyGame supplies the company, advances the lifecycle at each day's end and replaces the
 * random draws with fixed middle values, which makes exact figures possible. After a reload the
 * lifecycle has to be linked again, which SaveAndContinue does.
 */
#include "FamilyGame.h"

#include "Engine/Json.h"
#include "Logic/Savings.h"

#include <cmath>
#include <numeric>

namespace corvane::test {
namespace {

using namespace corvane::logic;

// Empty, because a test builds its own FamilyGame and may need a fresh one for each case.
template <class Family>
class FamilyLifecycleTest : public testing::Test {};
TYPED_TEST_SUITE(FamilyLifecycleTest, AllFamilies);

TYPED_TEST(FamilyLifecycleTest, GoesFromDesignToTheEndOfSalesWithAReloadAtEveryStage) {
    FamilyGame<TypeParam> game;
    // Comparing the serialised text covers each stored field of the family's products at once,
    // without a list of fields to keep up to date.
    const auto familyState = [&game] {
        return json::ToText(game.Pending()) + json::ToText(game.Released()) + json::ToText(game.Opened());
    };
    const auto reloadKeepsEverything = [&] {
        SaveLogic::Save(); // Writing a product brings its stored selling price up to date.
        const std::string products = familyState();
        const std::int64_t money = game.Company().moneyPoints;
        game.SaveAndContinue();
        EXPECT_EQ(familyState(), products);
        EXPECT_EQ(game.Company().moneyPoints, money);
        // The team is busy exactly as long as a product is pending, and the flag must come out the
        // same after the load.
        EXPECT_EQ(game.Company().team.teamIsBusy, game.Pending() != nullptr);
    };
    std::int64_t takings = 0;
    const auto sell = [&](int days) {
        // Pay is added back so that takings hold sales income alone. A listener is added at each
        // call, so two calls need a reload between them, or the second would count the pay twice.
        game.logic->PaySalaryWorkersEvent += [&takings](std::int64_t salary) { takings += salary; };
        takings -= game.Company().moneyPoints;
        game.Days(days);
        takings += game.Company().moneyPoints;
    };

    ASSERT_TRUE(game.lifecycle->TryStart("First"));
    // Kept as a number because the pending product is replaced at the reload and gone after the
    // release.
    const int buildDays = game.Pending()->buildDays;
    EXPECT_EQ(game.Company().moneyPoints, 50'000'000 - game.Pending()->productionPaid);
    EXPECT_GT(game.Pending()->ranking, 2);
    reloadKeepsEverything();

    // One day short of the end the release is still refused. The next five days go four past it,
    // but the count of days must stop at buildDays.
    game.Days(buildDays - 1);
    reloadKeepsEverything();
    EXPECT_FALSE(game.lifecycle->StartSales());
    game.Days(5);
    EXPECT_EQ(game.Pending()->phase, ProductPhase::AwaitingReviews);
    EXPECT_EQ(game.Pending()->productionDaysPassed, buildDays);
    reloadKeepsEverything();

    ASSERT_TRUE(game.lifecycle->StartSales());
    reloadKeepsEverything();
    sell(100);
    reloadKeepsEverything();
    // 100 + 200 days outlast the 279 sales days that the fixed draw gives, so the product ends by
    // time with copies left over.
    sell(200);
    reloadKeepsEverything();

    ASSERT_EQ(game.Released().size(), 1u);
    const auto& product = *game.Released()[0];
    EXPECT_EQ(product.productName, "First");
    EXPECT_EQ(product.phase, ProductPhase::Complete);
    EXPECT_GT(product.soldCopies, 40'000);
    EXPECT_EQ(product.soldCopies + product.copiesRemain, 100'000);
    // Three records of the same sales must agree: the copies sold, the copies left from the batch
    // of 100,000, and the weekly figures.
    EXPECT_EQ(std::reduce(product.weeklySales.begin(), product.weeklySales.end()), product.soldCopies);
    EXPECT_EQ(takings, product.salesRevenue);
    // With no product left to build or sell, a day reports that nothing was done.
    EXPECT_FALSE(game.lifecycle->AdvanceDay());
}

TYPED_TEST(FamilyLifecycleTest, RefusesAStartAndChangesNothing) {
    using Game = FamilyGame<TypeParam>;
    // Each entry spoils one condition of an otherwise valid start. The limits are missed by the
    // smallest step: 4,999 copies against 5,000, and markups of 0.09 and 3.01 around the range 0.1
    // to 3. NAN compares false with both bounds, so a check that looks for values outside the
    // range would let it through. Opened() holds counts, so a level equal to the count is the
    // first locked one.
    std::vector<std::pair<std::string, std::function<void(Game&)>>> obstacles{
        {"a busy team", [](Game& g) { g.Company().team.teamIsBusy = true; }},
        {"a phone in production", [](Game& g) { g.Company().buildDays = 9; }},
        {"a phone that awaits its release",
         [](Game& g) { g.Company().buildDays = g.Company().passedDays = 9; }},
        {"an OS in production", [](Game& g) { g.Company().lastOSPrototype.buildDays = 9; }},
        {"an own OS that does not exist", [](Game& g) { g.Prototype().ownOS = true; }},
        {"a locked level", [](Game& g) { g.Prototype().properties.At(4) = g.Opened().At(4); }},
        {"a list with nothing opened", [](Game& g) { g.Opened().At(0) = 0; }},
        {"too few copies", [](Game& g) { g.Prototype().numberOfCopies = 4'999; }},
        {"too low a markup", [](Game& g) { g.Prototype().extraCharge = 0.09f; }},
        {"too high a markup", [](Game& g) { g.Prototype().extraCharge = 3.01f; }},
        {"a markup that is no number", [](Game& g) { g.Prototype().extraCharge = NAN; }},
        {"too little money", [](Game& g) { g.Company().moneyPoints = 1'000'000; }}};
    // A pending product of any family blocks the start, the tested family's own included.
    ForEachFamily([&]<class Other>(Other) {
        obstacles.emplace_back(Other::Name, [](Game& g) {
            g.Company().products.*Other::InProduction = std::make_shared<typename Other::Product>();
        });
    });
    // Families without a palette have no colours to set, so this case must not even be compiled
    // for them.
    if constexpr (Painted<TypeParam>)
        obstacles.emplace_back("a locked colour", [](Game& g) {
            g.Prototype().colors.Set(TypeParam::Palette::Parts.back().part, 1);
        });

    // A new game for each obstacle keeps one from hiding another. The whole company is compared as
    // text, and EXPECT_TRUE keeps a failure from printing both long texts.
    for (const auto& [name, arrange] : obstacles) {
        Game game;
        arrange(game);
        const std::string before = json::ToText(game.Company());
        EXPECT_FALSE(game.lifecycle->TryStart("")) << name;
        EXPECT_TRUE(json::ToText(game.Company()) == before) << name;
        EXPECT_EQ(game.changes, 0) << name;
    }
}

TYPED_TEST(FamilyLifecycleTest, ATopDesignCostsMoreAndRatesBetterThanTheFirst) {
    FamilyGame<TypeParam> game;
    game.Company().SetCurrentYear(2030);
    // Covers the top design, whose 100,000 copies at about 1,050 cost some 105 million.
    game.Company().moneyPoints = 1'000'000'000;
    // The reference stays valid through the second release, because the list holds shared pointers
    // and growing it does not move the products.
    const auto& first = game.Release();
    game.Opened() = TypeParam::Parameters::Improve().maxValue;
    // The levels of 99 in TopLevels are clamped to the last one of each parameter.
    game.Prototype().properties = TopLevels<typename TypeParam::Parameters>();
    const auto& top = game.Release();

    EXPECT_NEAR(first.ProductionCost(), 90, 15);
    EXPECT_NEAR(top.ProductionCost(), 1050, 300);
    EXPECT_GT(top.ranking, first.ranking + 2);
    EXPECT_EQ(top.indexInReleasedProduct, 1);
    EXPECT_TRUE(top.productName.ends_with(" #2"));
}

TEST(FamilyLifecycle, TheSeatedStaffSetPointsBugsAndResearch) {
    FamilyGame<HeadphonesFamily> game;
    game.Company().team.player->levels = {45, 30, 60};
    game.Hire({45, 30, 60});
    // Lifts the sum of the configuration points from 29.5 to a round 30, which gives 60 build
    // days. It must come before the start, which fixes the product's figures.
    game.data->headphones.technologyPoints.audioBass[0] += 30 - 29.5f;
    // A name of blanks counts as no name, so the product gets a numbered one.
    ASSERT_TRUE(game.lifecycle->TryStart(" \t"));
    const HeadphonesProduct& product = *game.Pending();
    EXPECT_EQ(product.productName, "Headphones #1");
    ASSERT_EQ(product.configurationDesignPoints + product.configurationTechnologyPoints, 30);
    EXPECT_EQ(product.buildDays, 60);
    EXPECT_EQ(product.designPoints, 36);
    EXPECT_EQ(product.technologyPoints, 72);
    EXPECT_EQ(product.bugs, 25);
    // The whole batch is paid at the start: 100,000 copies at a cost of 90.
    EXPECT_EQ(product.productionPaid, 9'000'000);

    game.Days(6);
    // Three bugs are fixed a day, so 25 - 18 = 7 remain. Research is granted by the week, and six
    // days are not yet one.
    EXPECT_EQ(product.bugs, 7);
    EXPECT_EQ(product.researchGranted, 0);
    // 7.2 + 4.22 × 0.2 + 8.45 × 0.4 = 11.42; to the power 4/3 that is 25; × 1.5 × 0.8 = 30 over eight weeks.
    game.Days(1);
    // An eighth of 30 is 3.75, granted as 4.
    EXPECT_EQ(product.researchGranted, 4);

    const float ranking = product.ranking;
    // Set during production, the boost must still reach the ranking of the product already under
    // way.
    game.lifecycle->SetRankingBoost(-0.5f);
    // 6 + 1 + 53 days complete the 60. The bugs stop at 0, and the company's enhance points equal
    // the sum of the weekly grants.
    game.Days(53);
    EXPECT_EQ(product.bugs, 0);
    EXPECT_NEAR(product.accruedDesignPoints, 36.2f, 0.01f);
    EXPECT_EQ(game.Company().enhancePoints, float(product.researchGranted));
    EXPECT_FLOAT_EQ(product.ranking, ranking - 0.5f);
}

TEST(FamilyLifecycle, ExactlyTheOutlayIsEnoughAndTheProductKeepsTheWholeDesign) {
    FamilyGame<LaptopFamily> game;
    game.FinishOwnOS(10);
    LaptopProduct& design = game.Prototype();
    design.purpose = data::LaptopPurpose::Creator;
    design.ownOS = true;
    // A float cannot hold this odd number, so an outlay worked out in float would miss the exact
    // sum. The check one unit below and the balance of 0 afterwards would both show it.
    design.numberOfCopies = 2'000'000'001;
    design.SetParameter("touchscreen", 1);
    const auto outlay = std::int64_t(std::ceil(design.ProductionCost() * 2'000'000'001.0));
    game.Company().moneyPoints = outlay - 1;
    EXPECT_FALSE(game.lifecycle->TryStart(""));
    game.Company().moneyPoints = outlay;
    ASSERT_TRUE(game.lifecycle->TryStart(""));

    const LaptopProduct& product = *game.Pending();
    EXPECT_EQ(game.Company().moneyPoints, 0);
    EXPECT_TRUE(product.ownOS);
    EXPECT_EQ(product.purpose, data::LaptopPurpose::Creator);
    // Together with the system and the purpose, this shows that the start copies the whole design
    // and not just the levels.
    EXPECT_EQ(product.performance, design.performance);
    // Ten points are a fifth of what earns a 10 in 2010.
    EXPECT_NEAR(product.ranking, design.performance.purposeScore / 10 + 2, 0.05f);
}

TEST(FamilyLifecycle, ADaySellsOnceByRatingBoostsAndPremiumFeatures) {
    FamilyGame<TelevisionFamily> game;
    game.Prototype().properties.dolbyAtmos = 1;
    TelevisionProduct& product = game.Release();
    // Written after the release to fix the demand: a rating of 2.5 sells √0.25, half of the
    // 100,000 copies.
    product.ranking = 2.5f;
    game.lifecycle->SetSalesBoost(0.2f);
    game.lifecycle->SetFollowersBoostPercent(900);
    game.Days(1);
    // The day's end has already run the lifecycle once, and a second call on the same day must
    // sell nothing.
    EXPECT_FALSE(game.lifecycle->AdvanceDay());

    // Half of the batch is wanted, and half as much again; 28 % of that goes in the first 46 days.
    EXPECT_EQ(product.willBeSold, 75'000);
    // 279 / 6 gives 46 whole days, and 28 % of 75,000 is 21,000, so a day sells 21,000 / 46 = 456
    // copies.
    EXPECT_EQ(product.weeklySales, std::vector{456});
    EXPECT_EQ(product.salesRevenue, std::int64_t(456 * product.IncomeForDevice()));
    EXPECT_NEAR(game.Company().followersPoints, 456 * 0.95f, 456 * 0.45f);
    EXPECT_EQ(product.daysRemainSales, 278);

    // Fewer copies than a day's demand: the next day sells just these 10, 456 + 10 = 466, and the
    // product completes although sales days remain.
    product.copiesRemain = 10;
    game.Days(1);
    EXPECT_EQ(product.soldCopies, 466);
    EXPECT_EQ(product.phase, ProductPhase::Complete);
}

TEST(FamilyLifecycle, TheTenthReleaseGivesAnAverageAndClearsTheDraft) {
    FamilyGame<VRFamily> game;
    for (int count = 0; count < 9; ++count)
        game.Released().emplace_back(std::make_shared<VRProduct>())->ranking = 5;
    // Nine products are too few even when the state is resumed, so the average stays 0.
    game.lifecycle->Resume();
    EXPECT_EQ(game.Company().products.avg_vr_rating, 0);

    game.Company().products.vrDraft = std::make_shared<VRProduct>();
    const float ranking = game.Release().ranking;
    // Nine fives are 45, and the new product's ranking joins them as the tenth.
    EXPECT_FLOAT_EQ(game.Company().products.avg_vr_rating, (45 + ranking) / 10);
    EXPECT_EQ(game.Company().products.vrDraft, nullptr);
}

} // namespace
} // namespace corvane::test
