// Small values that outlive a company, in one flat map kept in the data folder.
#pragma once

#include "Engine/IFiles.h"

#include <map>
#include <variant>

namespace corvane {

/// A key that holds another type reads as the fallback. Changes reach the disk at the end of the frame.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    explicit Preferences(IFiles& files);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    /// For a value that changes all the time and may be lost in a crash. It waits for the next write.
    void SetLazily(const std::string& key, Value value);
    void DeleteAll();

    /// Writes the file if anything changed. A write that fails is logged once and tried again until it works.
    void Flush();
    /// The same, unless only lazy values changed. The runtime calls it once a frame.
    void FlushIfDue();

private:
    template <class T>
    T Get(const std::string& key, T fallback) const;
    /// Says whether that changed anything.
    bool Set(const std::string& key, Value value);
    void Parse(const std::string& json);
    std::string ToJson() const;

    IFiles& files_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
    bool changedLazily_ = false;
    bool failing_ = false;
};

Preferences& Prefs();

} // namespace corvane
