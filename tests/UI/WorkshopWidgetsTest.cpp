/*
 * Checks progress bars, the own-system checkbox and the text for user numbers. Bars get their
 * value directly, from a group of design controls or by a timed glide, and are compared both on
 * the way and at the end. The checkbox reads and writes its state through callbacks bound to local
 * variables, so a test changes those variables and then triggers a refresh. The text tests change
 * the device's separator and the language independently.
 */
#include "Logic/Dynamic/Profile.h"
#include "Services/LocalizationManager.h"
#include "UI/Stages/Workshop/OS/OSProgressBar.h"
#include "UI/Stages/Workshop/OS/OwnOSCheckbox.h"
#include "UI/Widgets/ProgressBarProperties.h"
#include "UI/Widgets/SmoothProgressBar.h"
#include "UI/Widgets/SwitchParameters.h"
#include "UI/Widgets/TextParameter.h"
#include "UI/Widgets/ToggleParameter.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

constexpr Color Red = Color::Rgb(237, 49, 38);
constexpr Color Amber = Color::Rgb(255, 177, 0);
constexpr Color Green = Color::Rgb(2, 198, 57);

class WorkshopWidgets : public testing::Test, public test::TestWorld {};

TEST_F(WorkshopWidgets, ADrivenBarIsClampedAndBanded) {
    auto& bar = Scene().Add<ProgressBarProperties>("bar");
    // Values are held between 0 and 1. The colour changes close to the thirds: 0.33 is still red,
    // 0.66 still amber and 0.67 already green.
    for (const auto& [value, fill, color] : {std::tuple{-0.2f, 0.0f, Red},
                                             {0.33f, 0.33f, Red},
                                             {0.66f, 0.66f, Amber},
                                             {0.67f, 0.67f, Green},
                                             {1.4f, 1.0f, Green}}) {
        bar.SetNormalizedValue(value);
        EXPECT_FLOAT_EQ(bar.Value(), fill);
        EXPECT_EQ(bar.GetColor(), color) << value;
    }
}

TEST_F(WorkshopWidgets, AGroupBarSumsWholeSharesAndGlides) {
    std::vector<DesignParameter*> group{&Scene().Add<ToggleParameter>("toggle")};
    for (int i = 0; i < 3; ++i) {
        group.push_back(&Scene().Add<SwitchParameters>("", std::vector<std::string>(4)));
        group.back()->SetMax(3);
    }
    auto& bar = Scene().Add<ProgressBarProperties>("bar", group);
    // Four controls have 25 points each. A switch on the first of its four levels already earns
    // 6.25, cut to 6, so the sum is 25 + 3 * 6 = 43. Raising one switch to the top gives 25 + 25 +
    // 6 + 6 = 62.
    group[0]->SetCurrent(1);
    EXPECT_EQ(bar.Percent(), 43);
    group[1]->SetCurrent(3);
    Advance(0.5f);
    // The glide takes a second, and halfway between 0.43 and 0.62 is 0.525.
    EXPECT_NEAR(bar.Value(), 0.525f, 0.01f);
    Advance(0.6f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.62f);
}

TEST_F(WorkshopWidgets, AGroupWhoseControlsAreAtTheirHighestIsFull) {
    // As on the design pages, a list's `Max` is its number of levels, so its highest level is one below.
    const auto percent = [this](int lists, int toggles, int listsBelowTop) {
        std::vector<DesignParameter*> group;
        for (int i = 0; i < lists; ++i) {
            auto& list = Scene().Add<TextParameter>("list");
            list.LoadValues(std::vector<std::string>(7, "level"));
            list.SetMax(7);
            list.SetCurrent(i < listsBelowTop ? 5 : 6);
            group.push_back(&list);
        }
        for (int i = 0; i < toggles; ++i) {
            group.push_back(&Scene().Add<ToggleParameter>("toggle"));
            group.back()->SetMax(1);
            group.back()->SetCurrent(1);
        }
        auto& bar = Scene().Add<ProgressBarProperties>("bar", group);
        // The controls were set before the bar existed, so it is told to add them up now.
        bar.CheckProgressBar();
        return bar.Percent();
    };
    // The shapes of the phone's processor, sound and extras; twelve controls have whole shares of 8 only.
    for (const auto& [lists, toggles, belowTop, expected] :
         {std::tuple{4, 0, 0, 100}, {4, 4, 0, 100}, {1, 11, 0, 100}, {4, 0, 1, 93}, {1, 11, 1, 94}})
        EXPECT_EQ(percent(lists, toggles, belowTop), expected)
            << lists << " lists, " << toggles << " toggles";
}

TEST_F(WorkshopWidgets, ASmoothBarReachesItsValueEvenIfHidden) {
    auto& bar = Scene().Add<SmoothProgressBar>("bar");
    // A maximum of 0 must give an empty bar and not a division by zero.
    bar.SetProgress(3, 0, false);
    EXPECT_EQ(bar.Value(), 0);
    // 5 of 4 is held at a full bar. Hiding it halfway through the glide must jump to the end
    // value, since the bar would otherwise stay at about half.
    bar.SetProgress(5, 4, true);
    Advance(0.5f);
    EXPECT_NEAR(bar.Value(), 0.5f, 0.03f);
    bar.SetActive(false);
    EXPECT_EQ(bar.Value(), 1);
}

TEST_F(WorkshopWidgets, TheOwnSystemCanBeTickedOnlyWhileAvailable) {
    logic::Profile company;
    bool chosen = true;
    bool opened = true;
    OwnOSCheckbox box(Scene().Add<ToggleParameter>("box"));
    // The callbacks hold references to the locals above, which are declared before the box and so
    // outlive it. Binding already applies the rule: a company without a saved system clears the
    // choice and blocks the button.
    box.Bind([&] { return chosen; }, [&](bool value) { chosen = value; }, [&] { return &company; },
             [&] { return opened; });
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(box.checkbox.button.Interactable());

    // The box does not watch the company, so the new points count only after Refresh.
    company.lastOSPrototype.savedTechnologyPoints = 5;
    box.Refresh();
    Tap("box/button");
    EXPECT_TRUE(chosen);
    EXPECT_EQ(box.checkbox.Current(), 1);

    opened = false;
    // Showing the checkbox again makes it check availability, which takes back a choice that is no
    // longer allowed.
    box.checkbox.SetActive(false);
    box.checkbox.SetActive(true);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(box.checkbox.Current(), 0);
}

TEST_F(WorkshopWidgets, AUsersFigureTakesTheDevicesDecimalSeparatorAndKeepsItsDigits) {
    // One that is missing, or that would read as a digit or break the line, gives way to the point.
    for (const auto& [separator, millions, text] : {std::tuple{".", 5.9f, "5.9М users"},
                                                    {",", 5.9f, "5,9М users"},
                                                    {",", 1234.5f, "1234,5М users"},
                                                    {",", 10.0f, "10,0М users"},
                                                    {"٫", 0.1f, "0٫1М users"},
                                                    {"", 5.9f, "5.9М users"},
                                                    {"7", 5.9f, "5.9М users"},
                                                    {"\n", 5.9f, "5.9М users"}}) {
        system->decimalSeparator = separator;
        EXPECT_EQ(OSProgressBar::UsersText(millions), text) << separator;
    }
    system->decimalSeparator = ",";
    // The language changes the word, while the comma still comes from the device.
    LocalizationManager::SetLanguage(4);
    EXPECT_EQ(OSProgressBar::UsersText(5.9f), "5,9М Nutzer");
}

} // namespace
} // namespace corvane::ui
