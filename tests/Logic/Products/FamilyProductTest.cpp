/*
 * Checks how products of the families are saved, how chosen levels become points and cost, and
 * what the balance tables hold. Products go to JSON and back or have levels set by name, and the
 * results are compared with figures worked out beforehand. The tests that need the tables create a
 * DataWorld or FamilyGame first and keep it to their end. The last two read the loaded tables and
 * texts themselves, so a change of data alone can fail them.
 */
#include "FamilyGame.h"

#include "Engine/Json.h"
#include "Services/LocalizationManager.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using namespace corvane::logic;
using data::SmartWatchPart;
using testing::StartsWith;

/// The keys that come before those of every product.
template <class Product>
std::string OwnKeys() {
    // Writes a default product and parses it again, so the keys come in the order in which they
    // are saved. The cut falls before the space that precedes productName.
    std::string keys;
    json::Document(json::ToText(Product())).Root().ForEachMember([&](std::string_view key, json::Value) {
        (keys += key) += ' ';
    });
    return keys.substr(0, keys.find(" productName"));
}

TEST(FamilyProduct, SavesItsKeysInTheEstablishedOrder) {
    const std::string progress = "phase productionDaysPassed researchGranted productionPaid salesRevenue "
                                 "weeklySales salesLastWeek releaseInfoShown ";
    const std::string points = "configurationDesignPoints configurationTechnologyPoints";
    EXPECT_EQ(OwnKeys<HeadphonesProduct>(), progress + points);
    EXPECT_EQ(OwnKeys<LaptopProduct>(),
              "purpose performance diagonalScale " + progress + "reviewGrades " + points + " ownOS");
    EXPECT_EQ(OwnKeys<SmartWatchProduct>(), "colors " + progress + points + " ownOS");
    EXPECT_EQ(OwnKeys<TelevisionProduct>(),
              "colors quality gamingPerformance " + progress + points + " ownOS");
    EXPECT_EQ(OwnKeys<VRProduct>(), "performance " + progress + "reviewGrades " + points + " ownOS");
}

TEST(FamilyProduct, ALevelChangesPointsFiguresAndCostOrIsRefused) {
    FamilyGame<LaptopFamily> game;
    // Going from level 0 to 4 adds 11 - 1 = 10 design and 5 technology points, and the expected 45
    // is three for each of those 15.
    game.data->laptop.designPoints.diagonal = {1, 2, 3, 4, 11};
    game.data->laptop.technologyPoints.diagonal = {0, 0, 0, 0, 5};
    LaptopProduct laptop;
    laptop.DefaultProduction();
    const float plainCost = laptop.ProductionCost();

    laptop.SetParameter("diagonal", 4);
    EXPECT_EQ(laptop.ProductionCost(), plainCost + 45);
    EXPECT_EQ(laptop.diagonalScale, 1.4f);
    // Five entries allow levels 0 to 4, so 5 and -1 are both outside. A refused call must leave
    // the level at 4.
    EXPECT_THROW(laptop.SetParameter("diagonal", 5), std::out_of_range);
    EXPECT_THROW(laptop.SetParameter("diagonal", -1), std::out_of_range);
    EXPECT_THROW(laptop.SetParameter("antenna", 0), std::out_of_range);
    EXPECT_EQ(laptop.properties.diagonal, 4);

    game.FinishOwnOS(20);
    laptop.ownOS = true;
    // The flag was set directly, so DefaultProduction has to work out the figures again. It keeps
    // the chosen diagonal, as the 45 remains, and adds 60 for the 20 given to FinishOwnOS.
    laptop.DefaultProduction();
    EXPECT_EQ(laptop.ProductionCost(), plainCost + 45 + 60);
    game.Company().lastOSPrototype.passedDays = 29;
    laptop.DefaultProduction();
    EXPECT_EQ(laptop.ProductionCost(), plainCost + 45);
}

TEST(FamilyProduct, ColoursAndMasksFromADamagedSaveStayInThePalette) {
    DataWorld world;
    auto watch = json::FromText<SmartWatchProduct>(R"({"colors":{"strapColor":12,"caseColor":-1}})");
    watch.FitToTables();
    EXPECT_THAT(json::ToText(watch.colors), StartsWith(R"({"strapColor":8,"caseColor":0,)"));
    EXPECT_THROW(watch.colors.Set(SmartWatchPart::Strap, 9), std::out_of_range);
    EXPECT_THROW(watch.colors.Get(SmartWatchPart(5)), std::out_of_range);

    // Bit n stands for colour n. 513 is 512 + 1, and bit 9 lies beyond the last colour, 8, so it
    // is dropped; opening colour 8 then gives 256 + 1 = 257. Colour 0 counts as open even when the
    // mask is 0.
    auto unlocks = json::FromText<SmartWatchColorUnlocks>(R"({"strap":0,"body":513})");
    EXPECT_TRUE(unlocks.IsOpen(SmartWatchPart::Strap, 0));
    EXPECT_FALSE(unlocks.IsOpen(SmartWatchPart::Case, 9));
    unlocks.Open(SmartWatchPart::Case, 8);
    EXPECT_EQ(json::ToText(unlocks),
              R"({"strap":0,"body":257,"buttons":1,"connectors":1,"sideProtection":1})");
}

TEST(FamilyParameters, GiveTheSimpleFiguresOfADesign) {
    DataWorld world;
    const auto headphones = TopLevels<HeadphonesParameters>();
    EXPECT_FLOAT_EQ(HeadphonesParameters::PremiumRatingBonus(headphones), 1.5f);
    EXPECT_FLOAT_EQ(HeadphonesParameters::PremiumSalesBoost(headphones), 0.45f);
    EXPECT_FLOAT_EQ(SmartWatchParameters::PremiumSalesBoost(TopLevels<SmartWatchParameters>()), 0.6f);
    EXPECT_EQ(VRParameters::PremiumFeatureCount(TopLevels<VRParameters>()), 0);

    EXPECT_FLOAT_EQ(TelevisionParameters::Quality({.screenResolution = 1, .brightness = 5, .hdr = 1}), 0.55f);
    EXPECT_FLOAT_EQ(TelevisionParameters::GamingPerformance({.ram = 5, .refreshRate = 1}), 0.3f);
    EXPECT_EQ(LaptopParameters::FrameWeight(1), 75);
    EXPECT_EQ(LaptopParameters::FrameWeight(9), 0);

    // An opened value of 3 means levels 0, 1 and 2, so ram can go up to 2. For logotype the opened
    // 1 is itself the highest choice, and an opened 0 gives 0, not -1.
    const data::LaptopProperties<int> opened{.logotype = 1, .ram = 3};
    EXPECT_EQ(LaptopParameters::MaximumSelection(opened, "ram"), 2);
    EXPECT_EQ(LaptopParameters::MaximumSelection(opened, "logotype"), 1);
    EXPECT_EQ(LaptopParameters::MaximumSelection(opened, "cores"), 0);
}

TEST(FamilyBalance, PremiumTogglesAreOpenFromTheStart) {
    DataWorld world;
    EXPECT_EQ(HeadphonesParameters::PremiumFeatureCount(world.data.headphones.opened), 3);
    EXPECT_EQ(SmartWatchParameters::PremiumFeatureCount(world.data.smartWatch.opened), 2);
    EXPECT_EQ(TelevisionParameters::PremiumFeatureCount(world.data.television.opened), 2);
    EXPECT_EQ(world.data.laptop.opened.touchscreen + world.data.laptop.opened.faceRecognition, 2);
    EXPECT_EQ(world.data.vr.opened.handTracking + world.data.vr.opened.eyeTracking, 2);
}

TEST(FamilyBalance, EveryLabelThatIsAKeyHasItsTexts) {
    DataWorld world;
    const auto texts = LocalizationManager::LoadLocalization();
    ForEachFamily([&]<class Family>(Family) {
        // Both sides must agree: in a family with performance a label ends in _key exactly when
        // the texts contain it, and in the other families no label may end so.
        for (const data::Parameter& parameter : Family::Parameters::Names())
            for (const std::string& label : Family::Parameters::Tables().textValues[parameter])
                EXPECT_EQ(label.ends_with("_key"), Family::HasPerformance && texts.contains(label)) << label;
    });
}

} // namespace
} // namespace corvane::test
