/*
 * Opens the shop with or without its company part and handles the community links that pay a
 * reward. A link counts as claimed while its key is in the preferences, and this is looked up
 * again whenever the shop is enabled.
 */
#include "UI/Stages/Shop/ShopStage.h"

#include "Engine/AppSettings.h"
#include "Engine/Numbers.h"
#include "Engine/Preferences.h"
#include "Services/Functions.h"

namespace corvane::ui {

ShopStage::ShopStage() {
    links_.Add<Text>("money", "+" + Functions::CutIntValue(LinkMoney));
    links_.Add<Text>("research", "+" + NumberText(LinkEnhance));
    AddLink("chat", "discordUrl", "DiscordClicked", OpenDiscord);
    AddLink("microblog", "twitterUrl", "TwitterClicked", OpenTwitter);
    AddLink("videos", "youtubeUrl", "YoutubeClicked", OpenYoutube);
    AddLink("channel", "telegramUrl", "TelegramClicked", OpenTelegram);
}

// The handlers keep the strings by copy, as the arguments end with this call, but refer to the
// node and the event, which belong to the stage.
void ShopStage::AddLink(std::string name, const std::string& setting, const std::string& clickedKey,
                        Event<>& opened) {
    Button& link = links_.Add<Button>(std::move(name));
    Node& claimed = link.AddHidden("claimed");
    // Deleting a save slot erases the key.
    OnEnabledShopEvent += [&claimed, clickedKey] { claimed.SetActive(Prefs().HasKey(clickedKey)); };
    // The address opens on each press, but the reward event is raised only while the key is
    // missing. The key is written first, so a further press finds it.
    link.Clicked += [&claimed, &opened, setting, clickedKey] {
        OpenSettingUrl(setting);
        claimed.SetActive(true);
        if (Prefs().HasKey(clickedKey))
            return;
        Prefs().SetInt(clickedKey, 1);
        opened();
    };
}

void ShopStage::OpenShopFromMainMenu() {
    // Balances, adverts and links all hang under this node, so one switch hides them together.
    objectsOnlyInProfile.SetActive(false);
    Activity(true);
}

void ShopStage::OpenShopFromProfile() {
    objectsOnlyInProfile.SetActive(true);
    CheckTeamBuff();
    Activity(true);
}

void ShopStage::CloseShop() {
    Activity(false);
    CloseShopEvent();
}

bool ShopStage::StepBack() {
    CloseShop();
    // Closing the shop uses up the step, whichever way it was opened.
    return true;
}

// `enhance` is only displayed; the research offer is worked out from `enhanceForAllGame`.
void ShopStage::CheckCurrentValue(std::int64_t money, float enhance, float enhanceForAllGame) {
    balances_.Show(money, enhance);
    moneyAndEnhanceShop.CheckCurrentValue(money, enhanceForAllGame);
}

} // namespace corvane::ui
