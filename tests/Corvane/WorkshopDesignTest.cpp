#include "Data/CorvaneData.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"
#include "UI/Stages/Workshop/OS/WorkshopOS.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"
#include "UI/Stages/Workshop/WorkshopStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

using logic::SmartphoneProduct;

class WorkshopDesign : public testing::Test, public test::GameWorld {
protected:
    ui::WorkshopStage& Hub() { return Game().ui.workshop; }
    ui::SmartphoneCreation& Creation() { return Hub().smartphone.creation; }
    auto& Controls() { return Creation().propertiesSmartphonParameters; }
    SmartphoneProduct& Prototype() { return Game().logic.workshop.smartphonePrototype; }
    void Press(const std::string& path) { Tap("workshop/smartphone/creation/" + path); }

    void PlayWithAllOpened() {
        Play();
        Company().products.smartphonePropertiesOpened = Game().data.smartphoneImprove.maxValue;
    }

    void OpenCreation() {
        Tap("game/menu/workshop");
        Tap("workshop/branch/smartphone");
        Tap("workshop/smartphone/naming/next");
    }

    void OpenOwnOS() {
        Press("tabs/os");
        Press("ownOS");
    }

    void StartPhone() {
        Press("tabs/production");
        Press("start");
    }

    /// Gold, with every list at its top level.
    SmartphoneProduct Flagship() {
        SmartphoneProduct phone;
        for (const data::Parameter& parameter : phone.properties.Parameters())
            if (parameter.kind == data::ParameterKind::List)
                phone.properties[parameter] = Game().data.smartphoneImprove.maxValue[parameter] - 1;
        phone.properties.designColorGold = phone.properties.packageColorOrange = 1;
        return phone;
    }
};

TEST_F(WorkshopDesign, EveryControlWritesItsOwnParameterAndAnOpeningResetsThem) {
    PlayWithAllOpened();
    OpenCreation();
    const auto fresh = Prototype().properties;
    const float freshCost = Prototype().ProductionCost();
    for (const data::Parameter& parameter : fresh.Parameters()) {
        auto expected = Prototype().properties;
        expected[parameter] = 1;
        Controls()[parameter]->SetCurrent(1);
        ASSERT_TRUE(Prototype().properties == expected) << parameter.name;
    }
    EXPECT_GT(Prototype().ProductionCost(), freshCost);

    // Left from the naming page, which must still pick the colours at the next opening.
    Press("back");
    Tap("workshop/smartphone/naming/back");
    Tap("workshop/branch/smartphone");
    EXPECT_TRUE(Prototype().properties == fresh);
    EXPECT_EQ(Prototype().properties.designColorBlack, 1);
    EXPECT_FLOAT_EQ(Prototype().ProductionCost(), freshCost);
}

TEST_F(WorkshopDesign, UntouchedSlidersOrderTheSmallestBatch) {
    Play();
    OpenCreation();
    const std::int64_t money = Company().moneyPoints;
    StartPhone();
    EXPECT_EQ(Prototype().productName, "Smartphone #1");
    EXPECT_EQ(Prototype().numberOfCopies, 5000);
    EXPECT_FLOAT_EQ(Game().logic.workshop.markupPercent, 0.1f);
    EXPECT_EQ(money - Company().moneyPoints, std::ceil(5000 * Prototype().ProductionCost()));
    EXPECT_TRUE(Shown("game"));
    EXPECT_FALSE(Shown("workshop"));
}

TEST_F(WorkshopDesign, ATabChangeZeroesTheSliders) {
    Play();
    OpenCreation();
    Press("tabs/production");
    Creation().Production.sliderExtraCharge.Slide(1);
    Creation().Production.sliderNumberOfCopies.Slide(1);
    EXPECT_EQ(TextAt("workshop/smartphone/creation/production/percent"), "(300%)");
    EXPECT_NEAR(Prototype().productionOutlay, 0.8 * double(Company().moneyPoints), 1000);
    Press("tabs/design");
    EXPECT_EQ(Prototype().numberOfCopies, 5000);
    EXPECT_FLOAT_EQ(Prototype().extraCharge, 0.1f);
}

TEST_F(WorkshopDesign, StartNeedsTheWholeOutlay) {
    Play();
    for (const auto& [money, allowed] : {std::pair{5'000'000, true}, {4'999'999, false}}) {
        Game().logic.SetMoneyPoints(money);
        Creation().UpdateProduction(1000, 0.105f, 5000);
        EXPECT_EQ(Creation().buttonStartProduction.Interactable(), allowed);
        EXPECT_EQ(Creation().buttonStartProductionBlocked.ActiveSelf(), !allowed);
    }
    EXPECT_EQ(Creation().Production.textSellingPrice.Value(), "1105");
    EXPECT_EQ(Creation().Production.textExtraChargePercent.Value(), "(11%)");
}

TEST_F(WorkshopDesign, OneColourStaysChosenAndPaintsTheModelUntilCleared) {
    PlayWithAllOpened();
    OpenCreation();
    Press("tabs/design");
    for (int tap = 0; tap < 2; ++tap) {
        Press("design/colors/rows/designColorGold/control/button");
        EXPECT_EQ(Prototype().properties.designColorGold, 1);
        EXPECT_EQ(Prototype().properties.designColorBlack, 0);
        EXPECT_EQ(Creation().smartphoneModel.materialAndColorSwitcher.CurrentMaterialIndex(), 7);
    }
    Press("tabs/production");
    Press("clear");
    Advance(1);
    Press("warning/confirm");
    EXPECT_EQ(Prototype().properties.designColorBlack, 1);
    EXPECT_EQ(Creation().smartphoneModel.materialAndColorSwitcher.CurrentMaterialIndex(), 0);
}

TEST_F(WorkshopDesign, AnUpdateLoadsAllButTheSystemsFeatures) {
    PlayWithAllOpened();
    const SmartphoneProduct released = Flagship();
    Hub().smartphone.UpdateButtonDevices(released);
    auto expected = released.properties;
    expected.opSystemProperties = {};
    EXPECT_TRUE(Prototype().properties == expected);
    EXPECT_TRUE(Shown("workshop/smartphone/creation/layout"));
    EXPECT_FALSE(Shown("workshop/branch"));
    EXPECT_FALSE(Shown("game"));
}

TEST_F(WorkshopDesign, AnUpdateLeavesThePhoneInProductionAlone) {
    Play();
    OpenCreation();
    StartPhone();
    const auto inProduction = Prototype().properties;
    Hub().smartphone.UpdateButtonDevices(Flagship());
    EXPECT_TRUE(Prototype().properties == inProduction);
    EXPECT_TRUE(Shown("game"));
}

TEST_F(WorkshopDesign, TheOwnSystemOffersTheImprovedLevelsAndItsPriceEndsWithItsPages) {
    PlayWithAllOpened();
    OpenCreation();
    const float phoneCost = Prototype().ProductionCost();
    OpenOwnOS();
    EXPECT_FLOAT_EQ(Prototype().ProductionCost(), phoneCost * SmartphoneProduct::OSCostFactor);
    Press("os/apps/rows/opSystemDesign/control/next");
    EXPECT_EQ(Prototype().properties.opSystemProperties.opSystemDesign, 1);
    Press("os/apps/rows/opSystemDesign/control/previous");
    Tap("workshop/os/creation/back");
    EXPECT_FLOAT_EQ(Prototype().ProductionCost(), phoneCost);
    EXPECT_FALSE(Shown("workshop/branch"));
}

TEST_F(WorkshopDesign, TheOwnSystemNeedsItsCostAndAFreeTeam) {
    Play();
    OpenCreation();
    Company().team.teamIsBusy = true;
    OpenOwnOS();
    EXPECT_FALSE(Shown("workshop/os"));
    Advance(1);
    Tap("workshop/teamBusy/close");
    Company().team.teamIsBusy = false;
    Game().logic.SetMoneyPoints(1000);
    OpenOwnOS();
    EXPECT_FALSE(Hub().os.creation.buttonStartProduction.Interactable());
}

TEST_F(WorkshopDesign, AllFeaturesFillThePowerBar) {
    PlayWithAllOpened();
    OpenCreation();
    OpenOwnOS();
    EXPECT_EQ(Hub().os.creation.power.Percent(), 0);
    for (const data::Parameter& feature : Controls().opSystemProperties.Parameters())
        Controls()[feature]->SetCurrent(Controls()[feature]->MaxCurrent());
    EXPECT_NEAR(Hub().os.creation.power.Percent(), 100, 0.01);
}

TEST_F(WorkshopDesign, ArrowsCompareWithTheLastReleaseOnceSetUp) {
    PlayWithAllOpened();
    auto released = std::make_shared<SmartphoneProduct>();
    released->properties.camerasPrimaryMpx = 2;
    Company().products.releasedSmartphones.push_back(released);
    OpenCreation();
    const auto marksAt = [this](int level) {
        Controls().camerasPrimaryMpx->SetCurrent(level);
        std::string names;
        for (const Node* mark : Creation().rows.camerasPrimaryMpx->marks.Children())
            names += mark->Name();
        return names;
    };
    EXPECT_EQ(marksAt(3), "");
    Hub().comparisonArrows.CheckValueComparison(Game().logic);
    EXPECT_EQ(marksAt(3), "IconUpPrefab(Clone)");
    EXPECT_EQ(marksAt(2), "");
    EXPECT_EQ(marksAt(1), "IconDownPrefab(Clone)");
    Hub().Activity(false);
    Hub().Activity(true);
    EXPECT_EQ(Creation().rows.camerasPrimaryMpx->marks.ChildCount(), 0);
}

} // namespace
} // namespace corvane
