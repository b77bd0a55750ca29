/*
 * Exercises the shared widgets one at a time: popups, fading stages, tabs, purchase buttons, the
 * name field and the parameter selectors. Selector tests collect each reported index in a list, so
 * a missing, repeated or extra report fails as well as a wrong value. Popup tests share static
 * state of Warning, which their fixture sets up again for each test. Time moves only through
 * Advance and Frame, which lets a test look at a fade halfway.
 */
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/StageBase.h"
#include "UI/Widgets/PurchaseParameterButton.h"
#include "UI/Widgets/SpriteParameter.h"
#include "UI/Widgets/Submenu.h"
#include "UI/Widgets/SwitchParameters.h"
#include "UI/Widgets/TextInput.h"
#include "UI/Widgets/TextParameter.h"
#include "UI/Widgets/ToggleParameter.h"
#include "UI/Widgets/Warning.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace corvane::ui {
namespace {

using testing::ElementsAre;

struct WidgetsTest : testing::Test, test::TestWorld {
    template <class T, class... Args>
    T& Watched(Args... args) {
        T& widget = Scene().Add<T>("widget", args...);
        // The handler is attached after construction, so the list starts with the first report
        // made by the test's own calls.
        widget.ValueChangedActionEvent += [this](int index) { reported.push_back(index); };
        return widget;
    }

    std::vector<int> reported;
};

struct WarningTest : testing::Test, test::TestWorld {
    WarningTest() {
        Warning::gameStage = game;
        Warning::learningMode = tutorial;
        // The event is static and outlives a single test, so the subscription is tied to the
        // fixture.
        Warning::PauseTimeEvent.Add(*this, [this](bool paused) { pauses.push_back(paused); });
    }

    Node& game = Scene().Add("game");
    // This member is created from game and must stay declared after it, since members are
    // initialised in that order.
    Node& tutorial = game.AddHidden("tutorial");
    Warning& popup = Scene().Add<Warning>("popup");
    std::vector<bool> pauses;
};

// Closing after 0.1 seconds comes before the pause is sent, so only the resume is recorded. The
// next opening stays up long enough to pause. Neither of the later closes may resume: the tutorial
// is active during the first, and the game stage is hidden during the second.
TEST_F(WarningTest, PausesAfterAMomentAndResumesOnlyInFreePlay) {
    popup.Activity(true);
    Advance(0.1f);
    popup.Activity(false);
    Advance(1);
    EXPECT_THAT(pauses, ElementsAre(false));
    EXPECT_FALSE(popup.ActiveSelf());

    tutorial.SetActive(true);
    popup.Activity(true);
    Advance(0.3f);
    EXPECT_EQ(popup.Opacity(), 1);
    popup.Activity(false);
    tutorial.SetActive(false);
    game.SetActive(false);
    popup.Activity(false);
    EXPECT_THAT(pauses, ElementsAre(false, true));
}

TEST_F(WarningTest, ADoubleTapActsOnce) {
    int loans = 0;
    Button& confirm = popup.AddCloseButton();
    confirm.Clicked += [&loans] { ++loans; };
    for (int opening = 1; opening <= 2; ++opening) {
        popup.Activity(true);
        Advance(0.3f);
        confirm.Press();
        Frame();
        // The popup must still be visible here, or the second press would prove nothing. Opening
        // it again must make the button work once more.
        ASSERT_TRUE(popup.ActiveSelf());
        confirm.Press();
        EXPECT_EQ(loans, opening);
    }
}

TEST_F(WidgetsTest, AFadeOutEndsHiddenAndShowingKeepsTheOpacity) {
    auto& stage = Scene().Add<StageBase>("stage");
    stage.Activity(0.5f, 1, Easing::Linear);
    // Showing the stage during the fade does not cancel it: after its second the stage is hidden
    // at opacity 0.5, and showing it later leaves that opacity alone.
    stage.Activity(true);
    Advance(1.1f);
    EXPECT_FALSE(stage.ActiveSelf());
    stage.Activity(true);
    EXPECT_EQ(stage.Opacity(), 0.5f);
}

TEST_F(WidgetsTest, TabsStayWithinTheirEndsAndReopenOnTheFirst) {
    Node& screen = Scene().Add("screen");
    auto& tabs = screen.Add<Submenu>("tabs");
    tabs.AddTab(screen.Add("team"));
    tabs.AddTab(screen.Add("search"));
    tabs.SetCurrent(Submenu::Previous);
    Tap("screen/tabs/search");
    // Search is the last of two tabs, so a step that wrapped around would land on team.
    tabs.SetCurrent(Submenu::Next);
    EXPECT_TRUE(Shown("screen/search") && !Shown("screen/team"));

    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_TRUE(Shown("screen/team") && !Shown("screen/search"));
}

TEST_F(WidgetsTest, APurchaseButtonStaysAtItsMaximumAndItsLastLookWins) {
    auto& buy = Scene().Add<PurchaseParameterButton>("buy");
    buy.DoInactiveButton();
    EXPECT_THROW(Tap("buy/button"), std::logic_error);
    // At the maximum, the active look restores full opacity but must not make the button usable.
    // NotMaxValue has to come first.
    buy.MaxValue();
    buy.DoActiveButton();
    Advance(0.2f);
    EXPECT_FALSE(buy.button.Interactable());
    EXPECT_EQ(buy.Opacity(), 1);

    buy.NotMaxValue();
    buy.DoActiveButton();
    // Asking for the look the button already has must not raise Changed.
    int redraws = 0;
    Subscription counting = buy.Changed.Add([&redraws] { ++redraws; });
    buy.DoActiveButton();
    counting.Cancel();
    EXPECT_TRUE(buy.button.Interactable());
    EXPECT_EQ(redraws, 0);
}

TEST_F(WidgetsTest, ABlockedPurchaseButtonIsFaintAtOnceFromItsSetupAndFadesInAndOutOtherwise) {
    auto& buy = Scene().Add<PurchaseParameterButton>("buy");
    // A blocked setup takes effect without a fade, and 0.9 points show as 0 because the fraction
    // is dropped.
    buy.Setup({.max = false, .blocked = true, .moneyPoints = 0, .enhancePoints = 0.9f});
    EXPECT_FLOAT_EQ(buy.Opacity(), 0.4f);
    EXPECT_TRUE(buy.IsBlockedButton());
    EXPECT_FALSE(buy.button.Interactable());
    EXPECT_EQ(buy.textMoneyPoints.Value(), "0");
    EXPECT_EQ(buy.textResearchPoints.Value(), "0");

    // Each fade is linear and takes a tenth of a second.
    buy.DoActiveButton();
    // Four tenths of the way from 0.4 to 1 is 0.4 + 0.6 * 0.4 = 0.64.
    Advance(0.04f);
    EXPECT_NEAR(buy.Opacity(), 0.64f, 0.01f);
    Advance(0.08f);
    EXPECT_FLOAT_EQ(buy.Opacity(), 1);
    EXPECT_TRUE(buy.button.Interactable());

    buy.MaxValue();
    // Two opposite orders in a row: the later one wins, and the fade starts from full opacity, so
    // after 0.04 seconds it is at 1 - 0.6 * 0.4 = 0.76. Blocking leaves the maximum state in
    // place.
    buy.DoActiveButton();
    buy.DoInactiveButton();
    EXPECT_TRUE(buy.IsBlockedButton());
    Advance(0.04f);
    EXPECT_NEAR(buy.Opacity(), 0.76f, 0.01f);
    Advance(0.08f);
    EXPECT_FLOAT_EQ(buy.Opacity(), 0.4f);
    EXPECT_TRUE(buy.IsMaxValue());
}

TEST_F(WidgetsTest, TheNameFieldFiltersAndOffersItsButtonWhileItHasTheKeyboard) {
    auto& name = Scene().Add<TextInput>("name");
    name.inputField.SetFocused(true);
    // The number sign, the underscore and the byte 0xff, which is never valid in UTF-8, are
    // removed. Letters of other scripts, spaces and brackets stay.
    name.inputField.Type("Nova#Phone_2 (Нова 星)\xff");
    Advance(0.3f);
    EXPECT_EQ(name.Current(), "NovaPhone2 (Нова 星)");
    EXPECT_EQ(name.checkButton.Scale(), 1);
    Tap("name/confirm");
    Advance(0.3f);
    EXPECT_EQ(name.checkButton.Scale(), 0);
}

TEST_F(WidgetsTest, ACarouselStopsAtWhatIsOpenedAndAtItsLimit) {
    auto& carousel = Watched<TextParameter>();
    carousel.LoadValues({"a", "b", "c", "d", "e"});
    // This is a count: three opened values make index 2 the highest, so two of the four presses
    // report nothing. SetLimit takes an index instead, so 1 brings the carousel back to "b". The
    // final -1 shows the blocked state without a report.
    carousel.SetMaxCurrent(3);
    for (int i = 0; i < 4; ++i)
        carousel.next.Press();
    EXPECT_TRUE(carousel.nextLocked.ActiveSelf());
    carousel.SetLimit(1);
    carousel.next.Press();
    EXPECT_EQ(carousel.text.Value(), "b");
    carousel.SetCurrent(-1);
    EXPECT_TRUE(carousel.blocked.ActiveSelf());
    EXPECT_THAT(reported, ElementsAre(0, 0, 0, 1, 2, 1));
}

TEST_F(WidgetsTest, ACarouselReloadedInAnotherLanguageKeepsItsPlace) {
    auto& carousel = Watched<TextParameter>();
    carousel.LoadValues({"a", "b", "c", "d"});
    carousel.SetMaxCurrent(3);
    carousel.SetCurrent(2);
    reported.clear();
    // Reloading passes through index 0 before it returns to 2, and listeners see those steps. The
    // number of opened values survives, so next stays disabled at index 2.
    ParameterValueLocalization::Reload(carousel, {"w", "x", "y", "z"});
    EXPECT_THAT(reported, ElementsAre(0, 0, 0, 2));
    EXPECT_EQ(carousel.text.Value(), "y");
    EXPECT_FALSE(carousel.next.Interactable());
}

TEST_F(WidgetsTest, PicturesWrapAround) {
    auto& pictures = Watched<SpriteParameter>();
    pictures.LoadValues({"a", "b", "c", "d"});
    // Going back from the first picture leads to the last, index 3. Unlike the text carousel,
    // loading reports nothing here.
    pictures.previous.Press();
    pictures.next.Press();
    EXPECT_THAT(reported, ElementsAre(3, 0));
}

TEST_F(WidgetsTest, WhatIsLockedCannotBeChosen) {
    auto& choice = Watched<OpenedChoice>(std::vector<std::string>{"a", "b", "c", "d"});
    // With two values opened, neither the press nor the direct call may report an index above 1.
    choice.SetMaxCurrent(2);
    choice.Part(2).Press();
    choice.SetCurrent(3);
    EXPECT_THAT(reported, ElementsAre(0, 1));

    auto& box = Scene().Add<ToggleParameter>("box");
    box.button.Press();
    EXPECT_EQ(box.Current(), 1);
    box.SetMaxCurrent(0);
    box.button.Press();
    EXPECT_EQ(box.Current(), 0);
}

// The unit is chosen before rounding, so 999.6 becomes 1000 and not 1K. Trailing zeros are
// dropped, as in 1.5K.
TEST(FormatShortNumber, RoundsToTwoDecimalsAtMost) {
    for (const auto& [number, text] :
         {std::pair{999.6f, "1000"}, {1500.0f, "1.5K"}, {2e6f, "2M"}, {1'234'567.0f, "1.23M"}})
        EXPECT_EQ(CorvaneUI::FormatShortNumber(number), text);
}

} // namespace
} // namespace corvane::ui
