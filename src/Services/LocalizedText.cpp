/*
 * Keeps the key and its arguments, not just the finished text, so that Refresh can build the text
 * again when the language changes.
 */
#include "Services/LocalizedText.h"

#include "Services/LocalizationManager.h"

namespace corvane {

LocalizedText::LocalizedText(std::string key) {
    LocalizationManager::OnLanguageChange.Add(*this, &LocalizedText::Refresh);
    Localize(std::move(key));
}

void LocalizedText::Localize(std::string key, std::vector<std::string> arguments) {
    key_ = std::move(key);
    arguments_ = std::move(arguments);
    Refresh();
}

void LocalizedText::Refresh() {
    Set(Translate(key_, arguments_));
}

} // namespace corvane
