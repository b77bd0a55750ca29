// Outside addresses and keys, which whoever ships the game sets in content/settings.json.
#pragma once

#include <map>
#include <string>

namespace corvane {

class AppSettings {
public:
    /// Lays a JSON object of strings over the values so far, or throws and changes nothing.
    /// `fileName` is for the error message.
    void Merge(const std::string& json, const std::string& fileName);
    void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    /// Empty when the key is not set.
    std::string Get(const std::string& key) const;

private:
    std::map<std::string, std::string> values_;
};

/// One value of the running game's settings.
std::string AppSetting(const std::string& key);
/// Opens the address under `key` in the browser. With none set it opens nothing.
void OpenSettingUrl(const std::string& key);

} // namespace corvane
