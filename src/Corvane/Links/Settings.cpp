// The settings screen: the stored language and switches, and the links that a company has visited.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Data/CorvaneData.h"
#include "Logic/Dynamic/Configuration.h"
#include "Logic/Dynamic/Profile.h"
#include "Services/AudioProperties.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Settings/SettingsStage.h"

namespace corvane {

namespace {

using logic::Profile;

/// The company remembers the visit. Unlike the shop, the settings give no reward for it.
void RecordVisits(Corvane& game, Event<>& opened, int Profile::*flag) {
    // The member pointer picks the flag, so one function serves the four links. The pointer is
    // captured by value and outlives this call.
    opened += [&game, flag] {
        // The settings can be open with no company loaded. The visit is then not recorded, as
        // there is nowhere to keep it.
        if (!game.HasCompany())
            return;
        game.Company().*flag = 1;
        game.Save();
    };
}

void LinkPreferences(Corvane& game) {
    ui::SettingsStage& stage = game.ui.settings;
    logic::Settings& settings = game.config.settings;
    // The choice is stored first and the texts change after it, so the data switches language with
    // the setting already in place.
    stage.OnLanguageChangeEvent.Add(settings, &logic::Settings::SetLanguage);
    stage.OnLanguageChangeEvent.Add(game.data, &data::CorvaneData::ChangeLanguage);
    stage.SetupSettingsEvent += [&] { settings.SetMute(1); };
    // A switch has two listeners: the audio acts on it now, and the settings keep it. Leaving out
    // either would make the sound and the stored choice disagree.
    stage.OnMusicSwitchChangeEvent.Add(game.audio, &AudioProperties::MusicMute);
    stage.OnMusicSwitchChangeEvent.Add(settings, &logic::Settings::SetMusicMute);
    stage.OnSoundsSwitchChangeEvent.Add(game.audio, &AudioProperties::SoundsMute);
    stage.OnSoundsSwitchChangeEvent.Add(settings, &logic::Settings::SetSoundsMute);
}

} // namespace

void LinkSettings(Corvane& game) {
    ui::SettingsStage& stage = game.ui.settings;
    LinkPreferences(game);
    RecordVisits(game, stage.OpenDiscord, &Profile::isOpenDiscord);
    RecordVisits(game, stage.OpenTwitter, &Profile::isOpenTwitter);
    RecordVisits(game, stage.OpenYoutube, &Profile::isOpenYoutube);
    RecordVisits(game, stage.OpenTelegram, &Profile::isOpenTelegram);
}

void LinkSettingsAfterLoad(Corvane& game) {
    // Needs a loaded company, since the flags and the name are read here and not in a handler. The
    // flags are those that RecordVisits and the shop's rewards set to 1.
    const Profile& company = game.Company();
    game.ui.settings.LoadUrlObjects(company.isOpenDiscord, company.isOpenTwitter, company.isOpenYoutube,
                                    company.isOpenTelegram);
    // The company stores only a place in the icon list, counted from 0, so reordering that list
    // would change the icon of saved companies.
    game.ui.settings.ShowCompany(company.companyName,
                                 game.data.companyIcons.at(std::size_t(company.companyIcon)));
}

} // namespace corvane
