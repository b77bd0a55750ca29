// The language, the sound switches, the outside links and the way out of a company.
#pragma once

#include "UI/StageBase.h"
#include "UI/Widgets/TextParameter.h"
#include "UI/Widgets/ToggleParameter.h"

namespace corvane::ui {

/// It applies nothing itself. Each link's address is a key of content/settings.json, and a link without one
/// is not shown.
class SettingsStage : public FramedStage {
public:
    SettingsStage();

    void Run() override;
    bool StepBack() override;

    /// Shows and announces the stored choices. Until `mute` is 1, both switches are on.
    void SetupSettings(int mute, int musicMute, int soundMute);
    /// Greys the community links whose flag is 1.
    void LoadUrlObjects(int isOpenDiscord, int isOpenTwitter, int isOpenYoutube, int isOpenTelegram);
    /// Names the company being played, and offers to leave it.
    void ShowCompany(const std::string& name, const Sprite& logo);

    Event<int> OnLanguageChangeEvent;
    /// 1 is audible.
    Event<int> OnMusicSwitchChangeEvent;
    Event<int> OnSoundsSwitchChangeEvent;
    Event<> SetupSettingsEvent;
    Event<> OpenDiscord;
    Event<> OpenTwitter;
    Event<> OpenYoutube;
    Event<> OpenTelegram;

    TextParameter& language = Add<TextParameter>("language");
    SwitchParameter& musicSwitch = Add<SwitchParameter>("music");
    SwitchParameter& soundsSwitch = Add<SwitchParameter>("sounds");
    Node& company = AddHidden("company");
    Button& logOut = company.Add<Button>("logOut");
    Button& quit = company.Add<Button>("quit");

protected:
    void OnDisable() override { authorsBlock_.SetActive(false); }

private:
    Button& AddCommunityLink(std::string name, const std::string& setting, Event<>& opened);
    void AddCredits();

    Text& companyName_ = company.Add<Text>("name");
    Image& companyLogo_ = company.Add<Image>("logo");
    Node& authorsBlock_ = AddHidden("authors");
    Button& discord_ = AddCommunityLink("chat", "discordUrl", OpenDiscord);
    Button& twitter_ = AddCommunityLink("microblog", "twitterUrl", OpenTwitter);
    Button& youtube_ = AddCommunityLink("videos", "youtubeUrl", OpenYoutube);
    Button& telegram_ = AddCommunityLink("channel", "telegramUrl", OpenTelegram);
};

} // namespace corvane::ui
