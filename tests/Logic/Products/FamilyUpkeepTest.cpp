/*
 * Checks what a family's lifecycle does to a company outside the building of a product: repairing
 * loaded values, carrying old companies over to newer balance, and selling upgrades and colours.
 * The first three tests damage or age the company in place and then call Resume, which does the
 * repair. The others try purchases and check that a refused one changes nothing.
 */
#include "FamilyGame.h"

namespace corvane::test {
namespace {

using namespace corvane::logic;
using data::SmartWatchPart;

TEST(FamilyUpkeep, ALoadedCompanyIsFittedToTheTables) {
    FamilyGame<TelevisionFamily> game;
    // Opened values are counts, so they are fitted to at least 1 and at most the table's length:
    // 99 becomes 7 and -3 becomes 1. The levels of a product are indexes, so the pending one's -1
    // becomes 0.
    game.Opened().diagonal = 99;
    game.Opened().ram = -3;
    game.Opened().dolbyAtmos = 0;
    TelevisionProduct& old = *game.Released().emplace_back(std::make_shared<TelevisionProduct>());
    old.properties.screenTechnology = 50;
    old.productionOutlay = 1000.2f;
    old.earnedMoney = 700;
    old.indexInReleasedProduct = 40;
    game.Pending() = std::make_shared<TelevisionProduct>();
    game.Pending()->properties.ram = -1;
    game.lifecycle->Resume();

    EXPECT_EQ(game.Opened().diagonal, 7);
    EXPECT_EQ(game.Opened().ram, 1);
    EXPECT_EQ(game.Opened().dolbyAtmos, 1);
    EXPECT_EQ(old.properties.screenTechnology, 2);
    EXPECT_FLOAT_EQ(old.quality, 0.3f);
    EXPECT_EQ(old.phase, ProductPhase::Complete);
    EXPECT_EQ(old.indexInReleasedProduct, 0);
    // The outlay of 1000.2 counts as 1001, rounded up, which makes the profit -301.
    EXPECT_EQ(old.Profit(), 700 - 1001);
    EXPECT_EQ(game.Pending()->properties.ram, 0);
    EXPECT_TRUE(game.Company().team.teamIsBusy);

    // It has neither a phase nor build days, and still must not hold the team for ever.
    game.Days(1);
    EXPECT_TRUE(game.lifecycle->StartSales());
}

TEST(FamilyUpkeep, OldHeadphonesTakeTheirEfficiencyFromTheBatteryOnce) {
    FamilyGame<HeadphonesFamily> game;
    game.Company().products.headphonesBalanceVersion = 1;
    game.Opened().energyEfficiency = 0;
    game.Opened().batteryCapacity = 4;
    auto& levels = game.Released().emplace_back(std::make_shared<HeadphonesProduct>())->properties;
    levels.batteryCapacity = 3;
    game.lifecycle->Resume();
    EXPECT_EQ(game.Opened().energyEfficiency, 4);
    EXPECT_EQ(levels.energyEfficiency, 3);
    EXPECT_TRUE(game.Company().products.headphonesWirelessOpened);

    // The battery level is still 3, so a second copy would show here as a 3 in place of the 1.
    levels.energyEfficiency = 1;
    game.lifecycle->Resume();
    EXPECT_EQ(levels.energyEfficiency, 1);
}

TEST(FamilyUpkeep, AnOldCompanyKeepsTheFormFactorsThatItHasUsed) {
    FamilyGame<VRFamily> game;
    EXPECT_EQ(game.Opened().bodyType, 1);
    game.Opened().bodyType = 0;
    // The draft's level 2 needs an opened count of 3, and that is the result expected. The 7 of
    // the released headset must not raise it further.
    game.Released().emplace_back(std::make_shared<VRProduct>())->properties.bodyType = 7;
    (game.Company().products.vrDraft = std::make_shared<VRProduct>())->properties.bodyType = 2;
    game.lifecycle->Resume();
    EXPECT_EQ(game.Opened().bodyType, 3);
}

TEST(FamilyUpkeep, AnUpgradeNeedsItsWholePriceAndStopsAtTheTop) {
    FamilyGame<LaptopFamily> game;
    // The fraction is dropped when paying: 1000 is enough and leaves 0, while 999 is refused.
    // Research is compared with its fraction, so 19.5 does not pay for 20.
    game.data->laptopImprove.moneyCosts.fastCharge[0] = 1000.9f;
    game.data->laptopImprove.enhanceCosts.fastCharge[0] = 20;
    const auto buy = [&game](std::int64_t money, float research) {
        game.Company().moneyPoints = money;
        game.Company().enhancePoints = research;
        return game.lifecycle->TryUpgrade("fastCharge");
    };
    EXPECT_FALSE(buy(999, 20));
    EXPECT_FALSE(buy(1000, 19.5f));
    game.Company().enhancePoints = 20;
    // The refused purchase before left 1000 in money, so both prices could be paid here. The null
    // argument alone makes the call fail, and the level must stay at 0.
    EXPECT_FALSE(LaptopLifecycle::TryUpgrade(game.Company(), "fastCharge", nullptr));
    EXPECT_EQ(game.Opened().fastCharge, 0);
    EXPECT_TRUE(buy(1000, 20));
    EXPECT_EQ(game.Company().moneyPoints, 0);
    EXPECT_EQ(game.Company().enhancePoints, 0);
    EXPECT_FALSE(buy(1'000'000, 1'000'000));
    EXPECT_EQ(game.Opened().fastCharge, 1);
    EXPECT_EQ(game.changes, 1);
    EXPECT_THROW(game.lifecycle->TryUpgrade("FastCharge"), std::out_of_range);
}

TEST(FamilyUpkeep, ColoursAreBoughtInOrderForEachPart) {
    FamilyGame<SmartWatchFamily> game;
    game.data->smartWatchColors.moneyCosts[1] = 2500.7f;
    game.data->smartWatchColors.enhanceCosts[1] = 10;
    std::vector<std::pair<std::int64_t, float>> paid;
    const auto buy = [&](SmartWatchPart part, int color) {
        return SmartWatchLifecycle::TryUnlockColor(
            game.Company(), part, color,
            [&](std::int64_t money, float research) { paid.emplace_back(money, research); });
    };
    EXPECT_FALSE(buy(SmartWatchPart::Case, 1));
    game.Company().enhancePoints = 100'000;
    EXPECT_FALSE(SmartWatchLifecycle::TryUnlockColor(game.Company(), SmartWatchPart::Case, 1, nullptr));
    // Below the palette, already open, out of turn because 1 is not yet bought, and past the
    // palette. The order is kept for each part alone, so buying colour 1 of the case does not make
    // the strap's colour 2 available.
    for (int color : {-1, 0, 2, 9})
        EXPECT_FALSE(buy(SmartWatchPart::Case, color)) << color;
    EXPECT_TRUE(buy(SmartWatchPart::Case, 1));
    EXPECT_FALSE(buy(SmartWatchPart::Case, 1));
    EXPECT_FALSE(buy(SmartWatchPart::Strap, 2));
    EXPECT_EQ(paid, (decltype(paid){{2500, 10}}));

    game.Prototype().colors.Set(SmartWatchPart::Case, 1);
    EXPECT_EQ(game.Release().colors.Get(SmartWatchPart::Case), 1);
}

} // namespace
} // namespace corvane::test
