#include "Logic/Dynamic/Profile.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Settings/SettingsStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane::test {

namespace {

struct SettingsScreen : testing::Test, GameWorld {};

TEST_F(SettingsScreen, TheLanguageAndTheSwitchesOutliveARestart) {
    Tap("main/settings");
    Tap("settings/language/next");
    Tap("settings/music/button");
    Restart();
    EXPECT_EQ(TextAt("settings/language/value"), "Español");
    EXPECT_EQ(Game().ui.settings.musicSwitch.Current(), 0);
    EXPECT_EQ(Game().ui.settings.soundsSwitch.Current(), 1);
}

TEST_F(SettingsScreen, AVisitedLinkStaysGreyForThatCompanyOnly) {
    runtime->platform.settings.Set("twitterUrl", "https://blog.example");
    Play();
    Tap("game/menu/settings");
    Tap("settings/privacy");
    const std::int64_t money = Company().moneyPoints;
    const float research = Company().enhancePoints;
    Tap("settings/microblog");
    EXPECT_EQ(system->openedUrls, std::vector<std::string>{"https://blog.example"});
    // Unlike the shop's, a visit from the settings pays nothing.
    EXPECT_EQ(Company().moneyPoints, money);
    EXPECT_EQ(Company().enhancePoints, research);
    EXPECT_FALSE(Shown("settings/credits"));

    Restart();
    Continue();
    Tap("game/menu/settings");
    EXPECT_THROW(Tap("settings/microblog"), std::logic_error);
    EXPECT_NO_THROW(Tap("settings/chat"));

    Restart();
    Found(1);
    system->EscapePressed();
    EXPECT_NO_THROW(Tap("settings/microblog"));
}

TEST_F(SettingsScreen, OnlyModelsWithAnAddressAreCredited) {
    runtime->platform.settings.Set("tvUrl", "https://tv.example");
    Corvane::ReloadScene();
    Advance(0.1f);
    Tap("main/settings");
    Tap("settings/credits");
    EXPECT_FALSE(Shown("settings/authors/pcVR"));
    Tap("settings/authors/tv");
    EXPECT_EQ(system->openedUrls, std::vector<std::string>{"https://tv.example"});

    system->EscapePressed();
    Tap("main/settings");
    EXPECT_FALSE(Shown("settings/authors"));
}

} // namespace

} // namespace corvane::test
