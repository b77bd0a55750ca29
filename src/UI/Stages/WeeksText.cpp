/*
 * Keeps a label with a number of weeks in its proper plural form, and picks the form again
 * whenever the language changes.
 */
#include "UI/Stages/WeeksText.h"

#include "Services/LocalizationManager.h"

namespace corvane::ui {

namespace {

/// Only Polish and Russian tell "few" from "many".
const char* PluralKey(int weeks) {
    const auto language = std::size_t(LocalizationManager::SelectedLanguage());
    const bool russian = LocalizationManager::LanguageCodes.at(language) == "ru";
    // Numbers ending in 10 to 19 count as 0 and take "many", so 12 does, while 22 takes "few" and
    // 21 takes "one" in Russian only.
    const int last = weeks / 10 % 10 == 1 ? 0 : weeks % 10;
    if (weeks == 1 || (russian && last == 1))
        return "finances_weeks_one";
    return last >= 2 && last <= 4 ? "finances_weeks_few" : "finances_weeks_many";
}

} // namespace

WeeksText::WeeksText(int weeks) : weeks_(weeks) {
    LocalizationManager::OnLanguageChange.Add(*this, &WeeksText::Refresh);
    Refresh();
}

void WeeksText::Refresh() {
    Set(Translate(PluralKey(weeks_), {std::to_string(weeks_)}));
}

} // namespace corvane::ui
