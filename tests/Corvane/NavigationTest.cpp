/*
 * Checks which screen is shown, whether the clock runs and whether the music is muffled as the
 * player moves between screens. The tests tap nodes by their path or send the platform's Escape
 * key, then look at the result. Those that need a company call Play() first; the others act from
 * the main menu. The clock is the shared state to watch: menu screens hold it, and going back to
 * the game lets it run again.
 */
#include "Logic/CorvaneLogic.h"
#include "Services/AudioProperties.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameSpeed.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/LogoStage.h"
#include "UI/Stages/MainStage.h"
#include "UI/Stages/Settings/SettingsStage.h"
#include "UI/Widgets/Warning.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane::test {

namespace {

struct Navigating : testing::Test, GameWorld {
    bool ClockRuns() { return Game().logic.gameTime.CheckTimeStatus(); }
};

TEST_F(Navigating, EveryScreenOfTheMenuHoldsTheClockAndMufflesTheMusic) {
    Play();
    // A menu button carries the same name as the screen it opens, so that name serves for both. A
    // button added later is covered without a change here, as long as its screen has a back node.
    for (const Node* button : Game().ui.game.menu.Children()) {
        SCOPED_TRACE(button->Name());
        Tap(button->Path());
        EXPECT_TRUE(Shown(button->Name()));
        EXPECT_FALSE(Shown("game") || ClockRuns());
        EXPECT_TRUE(Game().audio.IsMuffled());
        Tap(button->Name() + "/back");
        EXPECT_TRUE(Shown("game") && ClockRuns());
        EXPECT_FALSE(Shown(button->Name()) || Game().audio.IsMuffled());
    }
}

TEST_F(Navigating, BackRetracesTheWayAndTheShopLeavesItsOpenerStanding) {
    Play();
    Tap("game/menu/company");
    Tap("company/menu/office");
    Game().ui.Screen("shop").Activity(true);
    EXPECT_TRUE(Shown("office"));
    Tap("shop/back");
    EXPECT_FALSE(Shown("company"));
    EXPECT_TRUE(ClockRuns()) << "closing the shop resumes it wherever the player is";
    Tap("office/back");
    EXPECT_TRUE(Shown("company"));
    EXPECT_FALSE(Shown("game"));
}

TEST_F(Navigating, WithoutACompanyEveryWayLeadsBackToTheMainMenu) {
    for (const std::string screen : {"settings", "shop"}) {
        Tap("main/" + screen);
        Tap(screen + "/back");
    }
    Tap("main/play");
    Tap("saving/slots/0/empty");
    // The first step back leaves the empty slot's page for the list of slots, and only the second
    // leaves saving for the main menu.
    Tap("saving/back");
    EXPECT_TRUE(Shown("saving/slots"));
    Tap("saving/back");
    EXPECT_TRUE(Shown("main"));
    EXPECT_FALSE(Shown("game") || ClockRuns());
}

TEST_F(Navigating, EscapeTogglesTheSettingsUnlessAPopupIsOpen) {
    Play();
    system->EscapePressed();
    EXPECT_TRUE(Shown("settings"));
    system->EscapePressed();
    EXPECT_TRUE(Shown("game"));

    Game().ui.game.speed.warningBoost.Activity(true);
    system->EscapePressed();
    EXPECT_FALSE(Shown("settings"));
}

TEST_F(Navigating, EscapeWorksNoSettingsButtonThatAFingerCouldNot) {
    ui::CorvaneUI& ui = Game().ui;
    ui.logo.SetActive(true);
    system->EscapePressed();
    ui.logo.SetActive(false);
    ui.main.settings.SetInteractable(false);
    system->EscapePressed();
    EXPECT_FALSE(Shown("settings")) << "neither over the logo nor with the button greyed";

    ui.main.settings.SetInteractable(true);
    system->EscapePressed();
    ASSERT_TRUE(Shown("settings"));
    // The question is put inside the settings themselves, so Escape would close them along with it
    // if open warnings were not looked for first.
    auto& question = ui.settings.Add<ui::Warning>("question");
    question.Activity(true);
    system->EscapePressed();
    EXPECT_TRUE(Shown("settings")) << "an open question is answered first";
    question.Activity(false);
    system->EscapePressed();
    EXPECT_TRUE(Shown("main") && !Shown("settings"));
}

} // namespace

} // namespace corvane::test
