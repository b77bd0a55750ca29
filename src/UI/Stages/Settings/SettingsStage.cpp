/*
 * Shows the stored settings and passes the player's changes on as events. Run fills the language
 * list, SetupSettings puts the stored choices into the widgets, and LoadUrlObjects greys the links
 * already visited. All outside links come from one helper, which hides those without an address; a
 * community link also greys itself and raises its own event when pressed.
 */
#include "UI/Stages/Settings/SettingsStage.h"

#include "Engine/AppSettings.h"
#include "Services/LocalizationManager.h"

namespace corvane::ui {

namespace {

constexpr float VisitedOpacity = 0.3f;

/// Each in its own tongue, so that a player finds theirs from any other.
const std::vector<std::string> LanguageData{
    "English", "Español", "Italiano", "Português", "Deutsch", "Français", "Nederlands",
    "Polski",  "Русский", "Türkçe",   "中文",      "日本語",  "한국어",   "Bahasa Indonesia"};

// Each entry names a button and, with "Url" added, its setting: "tv" reads "tvUrl".
constexpr std::array CreditedModels{"classicLaptop", "ultrabookLaptop", "gamingLaptop", "tv",
                                    "arGlasses",     "standaloneVR",    "pcVR",         "premiumMR"};

/// A link without an address would lead nowhere, so it is not offered.
Button& AddLink(Node& parent, std::string name, const std::string& setting) {
    Button& link = parent.Add<Button>(std::move(name));
    link.SetActive(!AppSetting(setting).empty());
    // The key is captured by value, because the click comes long after this call has returned.
    link.Clicked += [setting] { OpenSettingUrl(setting); };
    return link;
}

void GreyOut(Button& link) {
    link.SetInteractable(false);
    link.SetOpacity(VisitedOpacity);
}

} // namespace

// The community links are made by member initializers, so they already exist when this body runs.
SettingsStage::SettingsStage() {
    musicSwitch.ValueChangedActionEvent += [this](int on) { OnMusicSwitchChangeEvent(on); };
    soundsSwitch.ValueChangedActionEvent += [this](int on) { OnSoundsSwitchChangeEvent(on); };
    AddLink(*this, "privacy", "privacyPolicyUrl");
    AddLink(*this, "adSettings", "adSettingsUrl");
    AddCredits();
}

void SettingsStage::AddCredits() {
    Button& open = AddHidden<Button>("credits");
    open.Clicked += [this] { authorsBlock_.SetActive(true); };
    authorsBlock_.Add<Button>("close").Clicked.Add(*this, &SettingsStage::StepBack);
    // The credits button starts hidden and shows once any model has an address. AddLink must stay
    // on the left of the `||`: on the right it would be skipped after the first hit, and the
    // remaining links would never be made.
    for (const std::string model : CreditedModels)
        open.SetActive(AddLink(authorsBlock_, model, model + "Url").ActiveSelf() || open.ActiveSelf());
}

Button& SettingsStage::AddCommunityLink(std::string name, const std::string& setting, Event<>& opened) {
    Button& link = AddLink(*this, std::move(name), setting);
    // Holds references to the link and to the event, a member of this stage that is declared
    // before the links.
    link.Clicked += [&link, &opened] {
        GreyOut(link);
        opened();
    };
    return link;
}

void SettingsStage::Run() {
    // The event carries a position in this list, and SelectedLanguage is shown as one, so
    // reordering the names changes which language a number means.
    language.LoadValues(LanguageData);
    language.ValueChangedActionEvent += [this](int index) { OnLanguageChangeEvent(index); };
}

bool SettingsStage::StepBack() {
    // Read before closing, so the result tells whether the credits were open and this step was
    // used up.
    const bool crediting = authorsBlock_.ActiveSelf();
    authorsBlock_.SetActive(false);
    return crediting;
}

void SettingsStage::SetupSettings(int mute, int musicMute, int soundMute) {
    language.SetCurrent(LocalizationManager::SelectedLanguage());
    // With `mute` at 1, a `musicMute` of 1 shows the music as on and 0 as off; with any other
    // `mute` the stored value is ignored.
    musicSwitch.SetCurrent(mute == 1 ? musicMute : 1);
    soundsSwitch.SetCurrent(mute == 1 ? soundMute : 1);
    SetupSettingsEvent();
}

// A flag other than 1 leaves its link as it is, so a greyed link is not restored here.
void SettingsStage::LoadUrlObjects(int isOpenDiscord, int isOpenTwitter, int isOpenYoutube,
                                   int isOpenTelegram) {
    for (const auto& [link, opened] : {std::pair{&discord_, isOpenDiscord},
                                       {&twitter_, isOpenTwitter},
                                       {&youtube_, isOpenYoutube},
                                       {&telegram_, isOpenTelegram}})
        if (opened == 1)
            GreyOut(*link);
}

void SettingsStage::ShowCompany(const std::string& name, const Sprite& logo) {
    companyName_.Set(name);
    companyLogo_.Set(logo);
    company.SetActive(true);
}

} // namespace corvane::ui
