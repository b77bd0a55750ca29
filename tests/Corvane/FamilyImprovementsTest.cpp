/*
 * Buys improvements through the rows of the device families and checks the level reached, the
 * price paid and the bars that sum it up. Rows are found by family, section and name, and are
 * bought through their purchase button. Levels climb within a single row, while options and
 * colours have a row each and open one after another. What is bought lands in the company's
 * products, where the tests read it back.
 */
#include "Data/CorvaneData.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/Products/Families.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Improvements/ImprovementsStage.h"
#include "UI/Widgets/ProgressBarProperties.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

struct FamilyImprovements : testing::Test, GameWorld {
    // Money and research points are set high so that prices are no obstacle; the test about prices
    // sets its own sums.
    FamilyImprovements() {
        Play("research.json", [](logic::Profile& profile) {
            profile.moneyPoints = 1'000'000'000;
            profile.enhancePoints = 1e6f;
        });
        Tap("game/menu/improvements");
    }

    ui::ImprovementRow& Row(const std::string& family, const std::string& section, const std::string& name) {
        Node* row = Game().ui.improvements.Find(family + "/pages/" + section + "/rows/" + name);
        // A missing row throws with its name, so the failure tells which one was looked for.
        return row ? static_cast<ui::ImprovementRow&>(*row) : throw std::out_of_range(name);
    }
};

TEST_F(FamilyImprovements, TheRowsOpenEveryLevelAndColourOfEveryFamily) {
    // Runs once for each family type; the value passed in serves only to name the type.
    logic::ForEachFamily([this]<class Family>(Family) {
        auto& stage = static_cast<ui::ImprovementBranch&>(*Game().ui.improvements.Find(Family::Key));
        Tap("improvements/menu/" + stage.Name());
        for (int tab = 0; const ui::ImprovementPage* page : stage.categories) {
            // The counter follows the order of the categories, so each page is chosen before its
            // buttons are pressed. A row of levels can be bought again and again, hence the inner
            // loop, which ends when the row offers nothing more.
            stage.submenu.SetCurrent(tab++);
            for (ui::ImprovementRow* row : page->Rows())
                while (row->CanBeBought())
                    row->purchase.button.Press();
        }
        EXPECT_TRUE(Company().products.*Family::Opened == Family::Parameters::Improve().maxValue)
            << Family::Key;
        // Families without paint are left out at compile time, so they need no palette. Colours
        // are sold in order, so the last one being open means that those before it are open too.
        if constexpr (logic::Painted<Family>) {
            for (const auto& painted : Family::Palette::Parts)
                EXPECT_TRUE((Company().products.*Family::ColorsOpened)
                                .IsOpen(painted.part, Family::Palette::ColorCount - 1));
        }
        Tap("improvements/back");
        EXPECT_EQ(TextAt("improvements/menu/" + stage.Name() + "/percent"), "100%");
    });
    EXPECT_FLOAT_EQ(Game().ui.improvements.Television.qualityBar.NormalizedValue(), 1);
}

TEST_F(FamilyImprovements, ExactlyThePriceBuysALevelWhichIsSavedAtOnce) {
    const auto& prices = Game().data.headphonesImprove;
    ui::ImprovementRow& bass = Row("headphones", "sound/levels", "audioBass");
    Tap("improvements/menu/headphones");
    Tap("improvements/headphones/tabs/sound");
    // The money is exactly the price at index 1, which leads to level 2. The points are half a
    // point short, and that alone must block the button.
    Game().logic.SetMoneyPoints(std::int64_t(prices.moneyCosts.audioBass[1]));
    Game().logic.SetEnhancePoints(prices.enhanceCosts.audioBass[1] - 0.5f);
    EXPECT_TRUE(bass.purchase.IsBlockedButton());

    // The missing half makes the points equal to the price, and equal is enough.
    Game().AddEnhance(0.5f);
    bass.purchase.button.Press();
    // No save is asked for, so the level found after the restart was written by the purchase
    // itself.
    Restart();
    Continue();

    EXPECT_EQ(Company().products.headphonesPropertiesOpened.audioBass, 2);
    EXPECT_EQ(Company().moneyPoints, 0);
    EXPECT_EQ(Company().enhancePoints, 0);
}

TEST_F(FamilyImprovements, OptionsAndColoursAreBoughtInOrder) {
    // The number is the name of the first row, which is owned from the start: 1 for the laptop's
    // resolutions, 0 for the strap's colours.
    for (const auto& [family, section, first] :
         {std::tuple{"laptop", "design/screenResolution", 1}, {"smartwatch", "colors/strap", 0}}) {
        SCOPED_TRACE(section);
        ui::ImprovementRow& owned = Row(family, section, std::to_string(first));
        ui::ImprovementRow& next = Row(family, section, std::to_string(first + 1));
        ui::ImprovementRow& later = Row(family, section, std::to_string(first + 2));
        EXPECT_TRUE(owned.purchase.IsMaxValue());
        EXPECT_TRUE(later.lockObject.ActiveSelf());

        const std::int64_t money = Company().moneyPoints;
        // The click is raised directly, so the owned row and the locked one must refuse it without
        // taking money.
        owned.purchase.button.Clicked();
        later.purchase.button.Clicked();
        EXPECT_EQ(Company().moneyPoints, money);

        next.purchase.button.Clicked();
        EXPECT_LT(Company().moneyPoints, money);
        EXPECT_TRUE(next.purchase.IsMaxValue());
        // Buying one option unlocks just the one after it, and its lock has to vanish without the
        // page being reopened.
        EXPECT_TRUE(later.CanBeBought());
        EXPECT_FALSE(later.lockObject.ActiveSelf());
    }
}

TEST_F(FamilyImprovements, TheTelevisionsBarsRateTheBestDesignThatIsOpen) {
    const ui::TelevisionImprovementsStage& stage = Game().ui.improvements.Television;
    EXPECT_EQ(stage.qualityBar.NormalizedValue(), 0);

    // HDR counts towards picture quality and not towards gaming, so only one of the two bars may
    // move.
    Row("television", "screen/levels", "hdr").purchase.button.Clicked();

    EXPECT_GT(stage.qualityBar.NormalizedValue(), 0);
    EXPECT_EQ(stage.gamingPerformanceBar.NormalizedValue(), 0);
}

} // namespace
} // namespace corvane::test
