/*
 * Designs phones and own systems in the workshop and checks the prototype, its cost, the 3D models
 * and the offered buttons. Most tests load a company, go through the branch and naming pages to
 * the creation page, and work the controls there. The controls write into one prototype held by
 * the game's logic, from which the cost and the models follow. The pages of the own system use the
 * same features of that prototype, so several tests check that they are put back on leaving.
 * Opened levels are set before the creation page is opened.
 */
#include "Data/CorvaneData.h"
#include "Engine/Scene3D/DrawList.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Workshop/Models/Box/BoxSmartphoneProperties.h"
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"
#include "UI/Stages/Workshop/OS/WorkshopOS.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"
#include "UI/Stages/Workshop/WorkshopStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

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
        // Opens the levels of every parameter. Groups of options such as materials keep what is
        // open elsewhere, and a test that needs them opens them itself.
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
        // The improvements count levels and the design holds an index, so the top is the count
        // less one. Toggles and choices stay at their defaults.
        for (const data::Parameter& parameter : phone.properties.Parameters())
            if (parameter.kind == data::ParameterKind::List)
                phone.properties[parameter] = Game().data.smartphoneImprove.maxValue[parameter] - 1;
        // One colour for the phone and one for its box, as the controls would leave them.
        phone.properties.designColorGold = phone.properties.packageColorOrange = 1;
        return phone;
    }
};

TEST_F(WorkshopDesign, EveryControlWritesItsOwnParameterAndAnOpeningResetsThem) {
    PlayWithAllOpened();
    OpenCreation();
    // A copy, since the prototype changes with each control below and is compared with its first
    // state at the end.
    const auto fresh = Prototype().properties;
    const float freshCost = Prototype().ProductionCost();
    for (const data::Parameter& parameter : fresh.Parameters()) {
        // Starts from the present state, so earlier choices stay and the control must change its
        // own parameter alone. Setting a colour this way does not clear the others; that is left
        // to the exclusive selection.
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
    // Opening the branch has to undo every change made above and bring the cost back with it.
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
    // With the sliders at 0 the order is 5000 copies at a markup of 10%.
    EXPECT_EQ(Prototype().numberOfCopies, 5000);
    EXPECT_FLOAT_EQ(Game().logic.workshop.markupPercent, 0.1f);
    // The outlay is rounded up to a whole amount once for the batch, not for each phone.
    EXPECT_EQ(money - Company().moneyPoints, std::ceil(5000 * Prototype().ProductionCost()));
    EXPECT_TRUE(Shown("game"));
    EXPECT_FALSE(Shown("workshop"));
}

TEST_F(WorkshopDesign, AnEmptyNameIsTheSameInEveryLanguageAndBlanksAreAName) {
    Play();
    LocalizationManager::SetLanguage(7);
    // An empty field takes the default name even in language 7, while two blanks count as a typed
    // name and are kept.
    for (const auto& [typed, name] : {std::pair{"", "Smartphone #1"}, {"  ", "  "}}) {
        Tap("game/menu/workshop");
        Tap("workshop/branch/smartphone");
        Hub().smartphone.naming.inputProductName.inputField.Type(typed);
        Tap("workshop/smartphone/naming/next");
        EXPECT_EQ(TextAt("workshop/smartphone/creation/title"), name);
        // Each round goes all the way back to the game screen, where the next one starts.
        Press("back");
        Tap("workshop/smartphone/naming/back");
        Tap("workshop/back");
    }
    LocalizationManager::SetLanguage(0);
}

TEST_F(WorkshopDesign, ATabChangeZeroesTheSlidersButATapOnTheChosenTabChangesNothing) {
    Play();
    OpenCreation();
    Press("tabs/production");
    Creation().Production.sliderExtraCharge.Slide(1);
    Creation().Production.sliderNumberOfCopies.Slide(1);
    EXPECT_EQ(TextAt("workshop/smartphone/creation/production/percent"), "(300%)");
    // At its end the slider orders as many copies as 80% of the money pays for. Copies are whole,
    // hence the tolerance.
    EXPECT_NEAR(Prototype().productionOutlay, 0.8 * double(Company().moneyPoints), 1000);
    const std::string copies = TextAt("workshop/smartphone/creation/production/count");
    // The tab is already chosen, so this tap must not start the page over with sliders at 0.
    Press("tabs/production");
    EXPECT_EQ(TextAt("workshop/smartphone/creation/production/percent"), "(300%)");
    EXPECT_EQ(TextAt("workshop/smartphone/creation/production/count"), copies);
    EXPECT_FLOAT_EQ(Creation().Production.sliderNumberOfCopies.Value(), 1);
    EXPECT_TRUE(Shown("workshop/smartphone/creation/start"));
    EXPECT_TRUE(Shown("workshop/smartphone/creation/clear"));
    Press("tabs/design");
    // Leaving the tab put both sliders back, and the prototype follows with the smallest batch and
    // markup.
    EXPECT_EQ(Prototype().numberOfCopies, 5000);
    EXPECT_FLOAT_EQ(Prototype().extraCharge, 0.1f);
}

TEST_F(WorkshopDesign, StartNeedsTheWholeOutlay) {
    Play();
    for (const auto& [money, allowed] : {std::pair{5'000'000, true}, {4'999'999, false}}) {
        Game().logic.SetMoneyPoints(money);
        // 1000 * 5000 = 5'000'000, so the first balance pays exactly and the second is one short.
        Creation().UpdateProduction(1000, 0.105f, 5000);
        EXPECT_EQ(Creation().buttonStartProduction.Interactable(), allowed);
        EXPECT_EQ(Creation().buttonStartProductionBlocked.ActiveSelf(), !allowed);
    }
    // 1000 with a markup of 10.5% sells at 1105, while the percentage beside it is shown as 11.
    EXPECT_EQ(Creation().Production.textSellingPrice.Value(), "1105");
    EXPECT_EQ(Creation().Production.textExtraChargePercent.Value(), "(11%)");
}

TEST_F(WorkshopDesign, OneColourStaysChosenAndPaintsTheModelUntilCleared) {
    PlayWithAllOpened();
    OpenCreation();
    Press("tabs/design");
    // The second tap meets a colour that is already chosen. It must not switch it off, or the
    // phone would have no colour.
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
    // Clearing brings black back rather than leaving no colour, and the model returns from
    // material 7 to 0.
    EXPECT_EQ(Prototype().properties.designColorBlack, 1);
    EXPECT_EQ(Creation().smartphoneModel.materialAndColorSwitcher.CurrentMaterialIndex(), 0);
}

TEST_F(WorkshopDesign, TheLiveModelsLookAsTheWholeDesignWouldWhateverTheOrderOfChoices) {
    PlayWithAllOpened();
    for (const auto& [group, options] : {std::pair{"layoutScreenTechnology", 6},
                                         {"designMaterial", 6},
                                         {"packageStyle", 3},
                                         {"packageMaterial", 3}})
        for (int position = 0; position < options; ++position)
            Company().products.SwitchOpened(group, position) = true;
    OpenCreation();
    // Both names refer to the controls' own lists. Colours are kept out of the shuffled order
    // because each list allows a single choice, which is made through the exclusive selection
    // below.
    const auto& [designColors, packageColors] = std::tie(Creation().designColors, Creation().packageColors);
    std::vector<const data::Parameter*> order;
    for (const data::Parameter& parameter : Controls().Parameters())
        if (ui::DesignParameter* control = Controls()[parameter];
            !data::IsOpSystemFeature(parameter) && !std::ranges::count(designColors, control) &&
            !std::ranges::count(packageColors, control))
            order.push_back(&parameter);
    // The phone and box to compare with. They are given the finished design in whole, while the
    // workshop's own models receive it choice by choice.
    auto& phone = Scene().Add<ui::ModelSmartphoneProperties>("phone");
    auto& box = Scene().Add<ui::BoxSmartphoneProperties>("box");
    const Sprite& icon = Game().data.companyIcons.at(std::size_t(Company().companyIcon));
    // The models take each choice with the levels that the other controls show at that moment.
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        std::ranges::shuffle(order, random);
        for (const data::Parameter* parameter : order) {
            ui::DesignParameter& control = *Controls()[*parameter];
            // A toggle whose MaxCurrent is 1 gets two values to draw from, 0 and 1. The lower
            // bound of 1 below keeps the remainder from dividing by zero.
            const int levels = control.MaxCurrent() + (parameter->IsToggle() ? 1 : 0);
            control.SetCurrent(int(random() % std::uint32_t(std::max(levels, 1))));
        }
        // Kept as a number because the box compared below is coloured by index.
        const int color = int(random() % packageColors.size());
        Creation().SelectDesignExclusive(*designColors[random() % designColors.size()]);
        Creation().SelectPackageExclusive(*packageColors[std::size_t(color)]);

        phone.UpdateModel(Prototype(), icon);
        // A mismatch means that some choice left a trace depending on the order, for example a
        // part drawn with a level that was changed later.
        ASSERT_EQ(StillKey(Creation().smartphoneModel), StillKey(phone)) << "round " << round;
        const auto& design = Prototype().properties;
        box.ChangeStyleBox(design.packageStyle, design.packageContainerWidth, design.packageContainerHeight,
                           design.packageContainerThickness);
        box.ChangeChargePsu(design.packageChargePsu);
        box.ChangeChargeWire(design.packageChargeWire);
        box.ChangeColorAndMaterial(1, color, design.packageMaterial, {color});
        ASSERT_EQ(StillKey(Creation().smartphoneBox), StillKey(box)) << "round " << round;
    }
}

TEST_F(WorkshopDesign, AnUpdateLoadsAllButTheSystemsFeatures) {
    PlayWithAllOpened();
    const SmartphoneProduct released = Flagship();
    Hub().smartphone.UpdateButtonDevices(released);
    auto expected = released.properties;
    // The features of the own system are not taken over from the released phone, so their defaults
    // are expected.
    expected.opSystemProperties = {};
    EXPECT_TRUE(Prototype().properties == expected);
    // The update leads straight to the layout page, past the branch and naming pages.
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
    // The flagship differs in many levels, so loading it over the phone being built would show
    // here.
    EXPECT_TRUE(Prototype().properties == inProduction);
    EXPECT_TRUE(Shown("game"));
}

TEST_F(WorkshopDesign, TheOwnSystemOffersTheImprovedLevelsAndItsPriceEndsWithItsPages) {
    PlayWithAllOpened();
    OpenCreation();
    const float phoneCost = Prototype().ProductionCost();
    OpenOwnOS();
    // The factor applies while the own system's pages are open and must be gone once they are
    // left.
    EXPECT_FLOAT_EQ(Prototype().ProductionCost(), phoneCost * SmartphoneProduct::OSCostFactor);
    Press("os/apps/rows/opSystemDesign/control/next");
    EXPECT_EQ(Prototype().properties.opSystemProperties.opSystemDesign, 1);
    // Undoes the step, so the cost after leaving can be compared with the one taken before.
    Press("os/apps/rows/opSystemDesign/control/previous");
    Tap("workshop/os/creation/back");
    EXPECT_FLOAT_EQ(Prototype().ProductionCost(), phoneCost);
    EXPECT_FALSE(Shown("workshop/branch"));
}

TEST_F(WorkshopDesign, TheOwnSystemStartsAfreshAndLeavesThePhonesFeaturesAsTheyWere) {
    PlayWithAllOpened();
    OpenCreation();
    Press("tabs/os");
    Press("os/apps/rows/opSystemDesign/control/next");
    Press("os/apps/rows/opSystemDesign/control/next");
    Press("os/features/rows/opSystemGestures/control/button");
    // Two steps of design and the gestures, copied before the own system's pages borrow the same
    // fields.
    const auto chosen = Prototype().properties.opSystemProperties;
    const float cost = Prototype().ProductionCost();
    // Looked at once, then changed there.
    for (const bool change : {false, true}) {
        Press("ownOS");
        // The phone's level 2 must not show on the system's pages, which start from 0.
        EXPECT_EQ(Prototype().properties.opSystemProperties.opSystemDesign, 0);
        if (change)
            Press("os/features/rows/opSystemSmartSos/control/button");
        Tap("workshop/os/creation/back");
        // Whether something was changed there or not, leaving has to restore the phone's own
        // features, its cost and the shown text, where level 2 reads 3.0.
        EXPECT_TRUE(Prototype().properties.opSystemProperties == chosen) << change;
        EXPECT_FLOAT_EQ(Prototype().ProductionCost(), cost);
        EXPECT_EQ(TextAt("workshop/smartphone/creation/os/apps/rows/opSystemDesign/control/value"), "3.0");
    }

    // A system that is started is the one designed on its own pages.
    Press("ownOS");
    Press("os/features/rows/opSystemSmartSos/control/button");
    Tap("workshop/os/creation/tabs/production");
    Tap("workshop/os/creation/start");
    EXPECT_EQ(Company().lastOSPrototype.features.opSystemSmartSos, 1);
    // The phone still has design 2 and gestures, and neither may slip into the system.
    EXPECT_EQ(Company().lastOSPrototype.features.opSystemDesign, 0);
    EXPECT_EQ(Company().lastOSPrototype.features.opSystemGestures, 0);
}

TEST_F(WorkshopDesign, TheOwnSystemNeedsItsCostAndAFreeTeam) {
    Play();
    OpenCreation();
    // With a busy team the tap brings up a notice instead of the system's pages. It is closed
    // before the second attempt.
    Company().team.teamIsBusy = true;
    OpenOwnOS();
    EXPECT_FALSE(Shown("workshop/os"));
    Advance(1);
    Tap("workshop/teamBusy/close");
    Company().team.teamIsBusy = false;
    Game().logic.SetMoneyPoints(1000);
    OpenOwnOS();
    // Lack of money does not keep the pages shut. It only disables the start.
    EXPECT_FALSE(Hub().os.creation.buttonStartProduction.Interactable());
}

TEST_F(WorkshopDesign, AllFeaturesFillThePowerBar) {
    PlayWithAllOpened();
    OpenCreation();
    OpenOwnOS();
    EXPECT_EQ(Hub().os.creation.power.Percent(), 0);
    // Features at their highest values have to add up to the full bar. The sum is made of
    // fractions, hence the small tolerance.
    for (const data::Parameter& feature : Controls().opSystemProperties.Parameters())
        Controls()[feature]->SetCurrent(Controls()[feature]->MaxCurrent());
    EXPECT_NEAR(Hub().os.creation.power.Percent(), 100, 0.01);
}

TEST_F(WorkshopDesign, ArrowsCompareWithTheLastReleaseOnceSetUp) {
    PlayWithAllOpened();
    auto released = std::make_shared<SmartphoneProduct>();
    // The release has level 2, so the levels 3, 2 and 1 below lie above, on and under it.
    released->properties.camerasPrimaryMpx = 2;
    Company().products.releasedSmartphones.push_back(released);
    OpenCreation();
    // Moves the control and joins the names of the marks beside it, so an empty string means no
    // mark and a double one would show.
    const auto marksAt = [this](int level) {
        Controls().camerasPrimaryMpx->SetCurrent(level);
        std::string names;
        for (const Node* mark : Creation().rows.camerasPrimaryMpx->marks.Children())
            names += mark->Name();
        return names;
    };
    EXPECT_EQ(marksAt(3), "");
    // Marks appear only after this call. The same level 3 gave none before it.
    Hub().comparisonArrows.CheckValueComparison(Game().logic);
    EXPECT_EQ(marksAt(3), "IconUpPrefab(Clone)");
    EXPECT_EQ(marksAt(2), "");
    EXPECT_EQ(marksAt(1), "IconDownPrefab(Clone)");
    // Closing and reopening the workshop must take the marks away, so an old comparison does not
    // stay beside a new design.
    Hub().Activity(false);
    Hub().Activity(true);
    EXPECT_EQ(Creation().rows.camerasPrimaryMpx->marks.ChildCount(), 0);
}

} // namespace
} // namespace corvane
