/*
 * Turns text keys into words of the selected language through one table that the whole process
 * shares. Start fills the table from the XML files, settles the language on a first start and
 * raises OnLanguageChange. The setters store an index in the preferences and raise the same event;
 * lookups in the selected language read that index back, so no copy of it is kept here.
 */
#include "Services/LocalizationManager.h"

#include "Engine/IResources.h"
#include "Engine/ISystem.h"
#include "Engine/Preferences.h"

#include <algorithm>
#include <pugixml.hpp>

namespace corvane {

namespace {

const std::string LanguageKey = "LanguageValue";
// Start tests only whether this key exists, so the number stored under it does not matter.
const std::string LanguageChosenKey = "IsLanguageSet_v2";

LocalizationManager::KeyTable localization;

/// A comment or a CDATA section cuts an element's text into pieces.
std::string InnerText(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node piece : element.children())
        text += piece.value() + InnerText(piece);
    return text;
}

void ReadKeys(const std::string& path, LocalizationManager::KeyTable& table) {
    pugi::xml_document document;
    if (const auto result = document.load_string(Resources().Require(path).c_str()); !result)
        throw ContentError(path, result.description());
    // Without this check a file with another root would add no keys and raise no error.
    if (!document.child("Keys"))
        throw ContentError(path, "the root element is not Keys");
    for (const pugi::xml_node key : document.child("Keys").children()) {
        if (!key.attribute("Name") || !key.child("Translates"))
            throw ContentError(path, "a key lacks its Name or its Translates");
        std::vector<std::string>& texts = table[key.attribute("Name").value()];
        texts.clear();
        // A translation's position is its language index. An empty element still takes its place,
        // so those after it keep theirs.
        for (const pugi::xml_node translation : key.child("Translates").children())
            texts.push_back(InnerText(translation));
    }
}

bool IsLanguage(int id) {
    return id >= 0 && id < LocalizationManager::TotalLanguages;
}

bool IsTraditionalChinese(std::string_view locale) {
    return locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO" || locale.starts_with("zh_Hant");
}

} // namespace

void LocalizationManager::Start() {
    // The table comes first because listeners of the event look up their texts in it.
    if (localization.empty())
        localization = LoadLocalization();
    if (!Prefs().HasKey(LanguageChosenKey)) {
        SetLanguageBasedOnSystem();
        Prefs().SetInt(LanguageChosenKey, 1);
    }
    OnLanguageChange();
}

LocalizationManager::KeyTable LocalizationManager::LoadLocalization() {
    KeyTable table;
    for (const std::string& path : Resources().List("text"))
        if (path.ends_with(".xml"))
            ReadKeys(path, table);
    if (table.empty())
        throw ContentError("text", "the key table is missing");
    return table;
}

int LocalizationManager::SelectedLanguage() {
    const int stored = Prefs().GetInt(LanguageKey);
    // The range is checked on reading: an index outside 0 to 13 counts as 0, English.
    return IsLanguage(stored) ? stored : 0;
}

void LocalizationManager::SetLanguage(int id) {
    Prefs().SetInt(LanguageKey, id);
    OnLanguageChange();
}

void LocalizationManager::NextLanguage() {
    SetLanguage((SelectedLanguage() + 1) % TotalLanguages);
}

void LocalizationManager::PreviousLanguage() {
    // Adding TotalLanguages keeps the left side of % from going negative: from 0 it gives 13 % 14
    // = 13.
    SetLanguage((SelectedLanguage() + TotalLanguages - 1) % TotalLanguages);
}

void LocalizationManager::SetLanguageBasedOnSystem() {
    const std::string locale = System().Language();
    // pt_BR is cut to pt, which has index 3. A locale without an underscore is compared whole.
    const auto code = std::ranges::find(LanguageCodes, locale.substr(0, locale.find('_')));
    // Traditional Chinese gets English, although its code zh is in the list.
    const bool known = code != LanguageCodes.end() && !IsTraditionalChinese(locale);
    SetLanguage(known ? int(code - LanguageCodes.begin()) : 0);
}

std::string LocalizationManager::GetTranslate(std::string_view key, int languageId) {
    // A negative index other than -1 becomes a huge unsigned number, fails the size test below and
    // gives the key.
    const auto language = std::size_t(languageId == -1 ? SelectedLanguage() : languageId);
    const auto entry = localization.find(key);
    return entry != localization.end() && language < entry->second.size() ? entry->second[language]
                                                                          : std::string(key);
}

std::string Translate(std::string_view key, const std::vector<std::string>& arguments) {
    return FillPlaceholders(LocalizationManager::GetTranslate(key), arguments);
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    while (!pattern.empty()) {
        // Just one character fits between the braces. With the single argument 3, {0}/{1} gives
        // 3/{1}: index 1 is out of range, so its braces are copied like other characters.
        const bool placeholder = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' &&
                                 std::size_t(pattern[1] - '0') < arguments.size();
        text += placeholder ? arguments[std::size_t(pattern[1] - '0')] : pattern.substr(0, 1);
        pattern.remove_prefix(placeholder ? 3 : 1);
    }
    return text;
}

std::string Translations::In(int language) const {
    const std::string_view text = IsLanguage(language) ? texts[std::size_t(language)] : "";
    return std::string(text.empty() ? texts[0] : text);
}

} // namespace corvane
