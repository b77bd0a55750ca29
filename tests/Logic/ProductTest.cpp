/*
 * Checks the arithmetic of a product's copies, price and outlay, then the points and cost of a
 * smartphone design against the game's data tables. The plain product tests set a cost, move a
 * slider and read the fields it wrote. The smartphone tests change levels through SetParameter and
 * compare the running totals with a full recomputation, a snapshot or the tables themselves. The
 * last one checks the balance of the tables and not of the code.
 */
#include "Engine/Json.h"
#include "Logic/SmartphoneReview.h"
#include "support/RunningCompany.h"

#include <gmock/gmock.h>

namespace corvane::logic {
namespace {

using testing::ElementsAre;

TEST(ProductTest, TheCopiesSliderSpendsUpToFourFifthsOfTheMoney) {
    // The slider runs from 5,000 copies to what 80 % of the money buys: at cost 20 that is 40,000,
    // so the middle is 5,000 + 35,000 / 2 = 22,500. A slider of 7 counts as 1, debt still gives
    // 5,000, and a cost of 0 is treated as 1. The cap of 2.1 billion keeps the count within an
    // int.
    const struct {
        float cost, slider;
        std::int64_t money;
        int copies;
        float outlay;
    } cases[] = {
        {20, 0, 1'000'000, 5'000, 100'000},  {20, 0.5f, 1'000'000, 22'500, 450'000},
        {20, 7, 1'000'000, 40'000, 800'000}, {20, 1, -1'000'000, 5'000, 100'000},
        {0, 1, 1'000'000, 800'000, 800'000}, {1, 1, INT64_MAX, 2'100'000'000, 2.1e9f},
    };
    for (const auto& c : cases) {
        ProductBase product;
        product.SetProductionCost(c.cost);
        product.NumberOfCopies(c.slider, c.money);
        EXPECT_EQ(product.numberOfCopies, c.copies);
        EXPECT_EQ(product.productionOutlay, c.outlay);
    }
}

TEST(ProductTest, TheMarkupSliderGivesAWholePrice) {
    const struct {
        // The markup runs from 0.1 to 3, so the middle is 0.1 + 2.9 / 2 = 1.55. A cost of 250 then
        // gives 250 × 2.55 = 637.5, rounded to 638.
        float cost, slider, markup, price;
    } cases[] = {{100, 0, 0.1f, 110}, {20, -1, 0.1f, 22}, {100, 1, 3, 400}, {250, 0.5f, 1.55f, 638}};
    for (const auto& c : cases) {
        ProductBase product;
        product.SetProductionCost(c.cost);
        product.ExtraCharge(c.slider);
        EXPECT_FLOAT_EQ(product.extraCharge, c.markup);
        EXPECT_EQ(product.SellingPrice(), c.price);
    }
}

TEST(ProductTest, OnlyAListenerMakesANewCostRenewThePriceAndCopiesHaveNone) {
    ProductBase product;
    product.UpdateProductionCostActionEvent += [](float, const std::string&, float) {};
    // Copying leaves the listeners behind, so the copy takes the new cost but keeps its price of
    // 0. The original has no markup yet, and its price is 10.5 rounded up.
    ProductBase copy = product;
    product.SetProductionCost(10.5f);
    copy.SetProductionCost(10.5f);
    EXPECT_EQ(product.sellingPrice, 11);
    EXPECT_EQ(copy.sellingPrice, 0);
}

TEST(ProductTest, ReadingRenewsTheOutlayButNotThePrice) {
    // The stored outlay of 1 gives way to 10 × 20 = 200. The price stays at the 9 in sellingPrice
    // and not the 77 in SellingPrice. The earned money exceeds 32 bits and must survive whole.
    const auto phone = json::FromText<SmartphoneProduct>(
        R"({"sellingPrice":9,"numberOfCopies":10,"productionOutlay":1,"earnedMoney":5000000000,)"
        R"("ProductionCost":20,"SellingPrice":77})");
    EXPECT_EQ(phone.productionOutlay, 200);
    EXPECT_EQ(phone.sellingPrice, 9);
    EXPECT_EQ(phone.earnedMoney, 5'000'000'000);
}

struct SmartphoneProductTest : testing::Test, test::RunningCompany {
    SmartphoneProductTest() { phone.DefaultSmartphoneProduction(); }
    // The flag is static and would carry over into the tests that follow, so it is cleared here
    // even when a test fails.
    ~SmartphoneProductTest() override { SmartphoneProduct::isOSProduct = false; }

    /// The design with that share of every parameter's levels.
    data::SmartphoneProperties<int> DesignAt(float share) const {
        data::SmartphoneProperties<int> levels;
        for (const data::Parameter& p : levels.Parameters())
            levels[p] = int(float(data->smartphone.textValues[p].size() - 1) * share);
        return levels;
    }

    SmartphoneProduct phone;
};

TEST_F(SmartphoneProductTest, SettersArriveAtThePointsOfAFullRecomputation) {
    const auto levels = DesignAt(1);
    for (const data::Parameter& p : levels.Parameters())
        phone.SetParameter(p, p.name == "opSystemType" ? 3 : levels[p]);
    // The copy adds up its points again from its present levels, while the original reached them
    // by one change at a time. A setter that failed to take off the old level's points would drift
    // away from that sum.
    SmartphoneProduct summed = phone;
    summed.DefaultSmartphoneProduction();
    // Guards against a comparison of two designs that both stayed near their starting points.
    EXPECT_GT(phone.technologyPoints, 150);
    EXPECT_FLOAT_EQ(phone.designPoints, summed.designPoints);
    EXPECT_FLOAT_EQ(phone.technologyPoints, summed.technologyPoints);
    EXPECT_FLOAT_EQ(phone.ProductionCost(), summed.ProductionCost());
}

TEST_F(SmartphoneProductTest, ALevelThatDoesNotExistChangesNothing) {
    // The snapshot is compared as text, so a setter that wrote part of its change before throwing
    // would be noticed.
    const std::string before = json::ToText(phone.Snapshot());
    EXPECT_THROW(phone.SetParameter("designMaterial", 6), std::out_of_range);
    EXPECT_THROW(phone.SetParameter("opSystemDesign", -1), std::out_of_range);
    EXPECT_EQ(json::ToText(phone.Snapshot()), before);
}

TEST_F(SmartphoneProductTest, TheOwnSystemIsWorthItsSavedPoints) {
    const float bought = phone.technologyPoints;
    // The own system has no fixed entry to add: its saved points take the place of the table's
    // points for the bought one, and going back must restore the exact total.
    Company().lastOSPrototype.savedTechnologyPoints = 40;
    phone.SetParameter("opSystemType", data::OwnOpSystemType);
    EXPECT_EQ(phone.technologyPoints, bought - data->smartphone.technologyPoints.opSystemType[0] + 40);
    phone.SetParameter("opSystemType", 0);
    EXPECT_EQ(phone.technologyPoints, bought);
}

TEST_F(SmartphoneProductTest, TheOwnSystemsWorkshopAnnouncesASecondLargerCost) {
    std::vector<float> costs;
    phone.UpdateProductionCostActionEvent +=
        [&](float cost, const std::string&, float) { costs.push_back(cost); };
    phone.designPoints = 50;
    phone.technologyPoints = 30;
    SmartphoneProduct::isOSProduct = true;
    phone.RecalculateProductionCost();
    // The second announcement is the first times 100,000.
    EXPECT_THAT(costs, ElementsAre(240, 24'000'000));
}

TEST_F(SmartphoneProductTest, TheTablesLeaveAFifthOfWhatThePressExpectsToTheTeam) {
    const auto& features = data->smartphone.technologyPoints.opSystemProperties;
    float ownSystem = 0;
    // The own system is valued at half the points of its top features, and even so it must beat
    // the entry at index 6.
    for (const std::vector<float>& points : features.ComposeLevels())
        ownSystem += points.back() / 2;
    EXPECT_GT(ownSystem, data->smartphone.technologyPoints.opSystemType[6]);
    auto best = data->smartphone.opened;
    for (const data::Parameter& p : best.Parameters())
        best[p] -= p.IsToggle() ? 0 : 1;
    EXPECT_NEAR(SmartphoneReview::TotalSum(best, 0), 25, 5);
    // A top design reaches about four fifths of the press's threshold for 2035, within 15 points.
    EXPECT_NEAR(SmartphoneReview::TotalSum(DesignAt(1), ownSystem),
                0.8f * SmartphoneReview::ReviewThreshold(2035), 15);
}

} // namespace
} // namespace corvane::logic
