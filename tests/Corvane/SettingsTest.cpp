/*
 * Taps through the settings screen and checks which choices outlive a restart, which links are
 * offered and what a visit to one leaves behind. Addresses go into the platform settings of the
 * runtime, and the scene is reloaded to build a screen that knows them. The tests then tap scene
 * paths and read the addresses that the system was asked to open. A test that restarts and still
 * needs links sets its addresses again first.
 */
#include "Logic/Dynamic/Profile.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Settings/SettingsStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane::test {

namespace {

struct SettingsScreen : testing::Test, GameWorld {
    /// The screen reads the addresses when it is made.
    void SetAddresses(const std::vector<std::pair<std::string, std::string>>& addresses) {
        for (const auto& [setting, url] : addresses)
            runtime->platform.settings.Set(setting, url);
        // The reload comes after the addresses are stored. In the other order the screen would be
        // built without them and would not offer the links.
        Corvane::ReloadScene();
        Advance(0.1f);
    }
};

TEST_F(SettingsScreen, TheLanguageAndTheSwitchesOutliveARestart) {
    Tap("main/settings");
    Tap("settings/language/next");
    Tap("settings/music/button");
    // Nothing is saved by hand before this, so the taps themselves must have stored the choices.
    Restart();
    EXPECT_EQ(TextAt("settings/language/value"), "Español");
    EXPECT_EQ(Game().ui.settings.musicSwitch.Current(), 0);
    EXPECT_EQ(Game().ui.settings.soundsSwitch.Current(), 1);
}

TEST_F(SettingsScreen, AVisitedLinkStaysGreyForThatCompanyOnly) {
    const std::vector<std::pair<std::string, std::string>> addresses = {
        {"twitterUrl", "https://blog.example"},
        {"discordUrl", "https://chat.example"},
        {"privacyPolicyUrl", "https://privacy.example"}};
    SetAddresses(addresses);
    Play();
    Tap("game/menu/settings");
    Tap("settings/privacy");
    const std::int64_t money = Company().moneyPoints;
    const float research = Company().enhancePoints;
    Tap("settings/microblog");
    EXPECT_EQ(system->openedUrls,
              (std::vector<std::string>{"https://privacy.example", "https://blog.example"}));
    // Unlike the shop's, a visit from the settings pays nothing.
    EXPECT_EQ(Company().moneyPoints, money);
    EXPECT_EQ(Company().enhancePoints, research);
    EXPECT_FALSE(Shown("settings/credits"));

    // Tap throws std::logic_error on the visited link, while the chat link, never opened, still
    // takes a tap.
    Restart();
    SetAddresses(addresses);
    Continue();
    Tap("game/menu/settings");
    EXPECT_THROW(Tap("settings/microblog"), std::logic_error);
    EXPECT_NO_THROW(Tap("settings/chat"));

    // A newly founded company has visited nothing, so the same link opens again. The mark goes
    // with the company and not with the device.
    Restart();
    SetAddresses(addresses);
    Found(1);
    system->EscapePressed();
    EXPECT_NO_THROW(Tap("settings/microblog"));
}

// One address after another: each link comes with its address, and opens it.
TEST_F(SettingsScreen, OnlyLinksWithAnAddressAreOffered) {
    const std::pair<std::string, std::string> links[] = {
        {"privacy", "privacyPolicyUrl"}, {"adSettings", "adSettingsUrl"}, {"chat", "discordUrl"},
        {"microblog", "twitterUrl"},     {"videos", "youtubeUrl"},        {"channel", "telegramUrl"}};
    // The bound is inclusive: round 0 runs with no address at all, and each later round has one
    // more. Addresses set earlier stay, so in round 2 privacy and adSettings are shown and chat is
    // not.
    for (std::size_t set = 0; set <= std::size(links); ++set) {
        SCOPED_TRACE(set);
        Tap("main/settings");
        for (std::size_t link = 0; link < std::size(links); ++link)
            EXPECT_EQ(Shown("settings/" + links[link].first), link < set) << links[link].first;
        // Round 0 has no newest link, and set - 1 would wrap around because set is unsigned.
        if (set > 0) {
            const std::string& link = links[set - 1].first;
            Tap("settings/" + link);
            EXPECT_EQ(system->openedUrls.back(), "https://" + link + ".example");
        }
        system->EscapePressed();
        // The last round has nothing left to add, since links[6] would lie past the end.
        if (set < std::size(links))
            SetAddresses({{links[set].second, "https://" + links[set].first + ".example"}});
    }
}

TEST_F(SettingsScreen, OnlyModelsWithAnAddressAreCredited) {
    runtime->platform.settings.Set("tvUrl", "https://tv.example");
    Corvane::ReloadScene();
    Advance(0.1f);
    Tap("main/settings");
    Tap("settings/credits");
    // Only tv was given an address, so its model is listed and pcVR is not.
    EXPECT_FALSE(Shown("settings/authors/pcVR"));
    Tap("settings/authors/tv");
    EXPECT_EQ(system->openedUrls, std::vector<std::string>{"https://tv.example"});

    // The credits were left unfolded, and a new visit must start with them folded.
    system->EscapePressed();
    Tap("main/settings");
    EXPECT_FALSE(Shown("settings/authors"));
}

} // namespace

} // namespace corvane::test
