/*
 * Fills a map of texts from JSON and reads it back by key; a value merged later replaces an
 * earlier one under the same key.
 */
#include "Engine/AppSettings.h"

#include "Engine/IResources.h"
#include "Engine/ISystem.h"

#include <rapidjson/document.h>

namespace corvane {

void AppSettings::Merge(const std::string& json, const std::string& fileName) {
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested text cannot exhaust the
    // call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject())
        throw ContentError(fileName, "not a JSON object");
    // A file with one bad value changes nothing.
    for (const auto& [name, value] : document.GetObject())
        if (!value.IsString())
            throw ContentError(fileName, std::string(name.GetString()) + " is not a string");
    // Runs only after every value has passed the check above. If a key is repeated, its last value
    // stays.
    for (const auto& [name, value] : document.GetObject())
        Set(name.GetString(), value.GetString());
}

std::string AppSettings::Get(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? "" : entry->second;
}

void OpenSettingUrl(const std::string& key) {
    if (const std::string url = AppSetting(key); !url.empty())
        System().OpenUrl(url);
}

} // namespace corvane
