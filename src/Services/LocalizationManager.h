// The selected language and the key table, which gives each text key its fourteen translations.
#pragma once

#include "Engine/Event.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class LocalizationManager {
public:
    static constexpr int TotalLanguages = 14;
    /// The languages in the order of their indexes, which every text table follows.
    static constexpr std::array<std::string_view, TotalLanguages> LanguageCodes{
        "en", "es", "it", "pt", "de", "fr", "nl", "pl", "ru", "tr", "zh", "ja", "ko", "id"};

    using KeyTable = std::map<std::string, std::vector<std::string>, std::less<>>;

    /// Loads the key table once per process and, at the very first start, takes the system's language.
    static void Start();
    /// Reads every XML file in content/text. A later key replaces an earlier one of the same name.
    static KeyTable LoadLocalization();

    static int SelectedLanguage();
    static void SetLanguage(int id);
    static void NextLanguage();
    static void PreviousLanguage();
    static void SetLanguageBasedOnSystem();

    /// The key itself when it has no such translation. Language -1 is the selected one.
    static std::string GetTranslate(std::string_view key, int languageId = -1);

    static inline Event<> OnLanguageChange;
};

/// The key's text in the selected language, with {0}, {1}... replaced by the arguments.
std::string Translate(std::string_view key, const std::vector<std::string>& arguments = {});

/// Replaces {0}, {1}... in one pass, so an argument that holds braces stays as it is.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments);

/// A text that is compiled into the game in every language. A gap falls back to English.
struct Translations {
    std::array<std::string_view, LocalizationManager::TotalLanguages> texts;

    std::string In(int language) const;
    std::string Selected() const { return In(LocalizationManager::SelectedLanguage()); }
};

} // namespace corvane
