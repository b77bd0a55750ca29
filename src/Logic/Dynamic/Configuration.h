// The language and sound switches, which belong to the player rather than to a company.
#pragma once

#include "Engine/Preferences.h"

namespace corvane::logic {

/// Each value is a preference, and reads as 0 until it is set.
class Settings {
public:
    int GetLanguage() const { return Prefs().GetInt(LanguageKey); }
    void SetLanguage(int value) { Prefs().SetInt(LanguageKey, value); }
    /// 1 once the two switches below have been stored. Until then both are on.
    int GetMute() const { return Prefs().GetInt(MuteKey); }
    void SetMute(int value) { Prefs().SetInt(MuteKey, value); }
    /// For both switches 1 means audible.
    int GetMusicMute() const { return Prefs().GetInt(MusicMuteKey); }
    void SetMusicMute(int value) { Prefs().SetInt(MusicMuteKey, value); }
    int GetSoundsMute() const { return Prefs().GetInt(SoundsMuteKey); }
    void SetSoundsMute(int value) { Prefs().SetInt(SoundsMuteKey, value); }

    static constexpr const char* LanguageKey = "LanguageValue";
    static constexpr const char* MuteKey = "MuteValue";
    static constexpr const char* MusicMuteKey = "MusicMuteValue";
    static constexpr const char* SoundsMuteKey = "SoundsMuteValue";
};

struct Configuration {
    Settings settings;
};

} // namespace corvane::logic
