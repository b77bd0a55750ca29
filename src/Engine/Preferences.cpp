/*
 * Keeps a map of named values in memory and mirrors it to one JSON file. The constructor fills the
 * map from the file, and after that reads never touch the disk. A setter goes through Set, whose
 * answer raises either the eager or the lazy flag. FlushIfDue looks at the eager flag alone, Flush
 * at both, and a successful write clears both because it saves the whole map.
 */
#include "Engine/Preferences.h"

#include "Engine/Log.h"

#include <cmath>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

namespace corvane {

namespace {

const std::string FileName = "preferences.json";

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void Write(Writer& writer, int value) {
    writer.Int(value);
}

void Write(Writer& writer, float value) {
    // JSON has no infinity or NaN, and the writer would refuse them and leave the key without a
    // value. A whole number such as 2 is written as 2.0, so Parse reads it back as a float.
    writer.Double(std::isfinite(value) ? value : 0);
}

void Write(Writer& writer, const std::string& value) {
    writer.String(value.data(), rapidjson::SizeType(value.size()));
}

} // namespace

Preferences::Preferences(IFiles& files) : files_(files) {
    try {
        // A FileError from Parse ends up in the same handler. Parse throws before it stores
        // anything, so the map is then empty and reads give their fallbacks.
        if (const std::optional<std::string> json = files_.Read(FileName))
            Parse(*json);
    } catch (const FileError& error) {
        Log::Warning(std::string("Failed to read the preferences, using the defaults: ") + error.what());
    }
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) const {
    const auto entry = values_.find(key);
    // There is no conversion between types: after SetInt with 3, GetFloat on that key returns its
    // fallback, not 3.0.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void Preferences::SetInt(const std::string& key, int value) {
    // Or-ing keeps an earlier change flagged when this call stores an equal value.
    changed_ |= Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    changed_ |= Set(key, value);
}

void Preferences::SetString(const std::string& key, std::string value) {
    changed_ |= Set(key, std::move(value));
}

void Preferences::SetLazily(const std::string& key, Value value) {
    changedLazily_ |= Set(key, std::move(value));
}

bool Preferences::Set(const std::string& key, Value value) {
    const auto [entry, added] = values_.try_emplace(key, value);
    // A new entry already equals the value, so only `added` reveals it. Values of different types
    // are unequal, so replacing 1 with 1.0f counts as a change.
    const bool changed = added || entry->second != value;
    entry->second = std::move(value);
    return changed;
}

void Preferences::DeleteAll() {
    values_.clear();
    changed_ = true;
}

void Preferences::FlushIfDue() {
    if (changed_)
        Flush();
}

void Preferences::Flush() {
    if (!changed_ && !changedLazily_)
        return;
    try {
        files_.Write(FileName, ToJson());
        // Reached only if the write did not throw. After a failure the flags stay raised, which is
        // what makes the next flush try again.
        changed_ = changedLazily_ = failing_ = false;
    } catch (const FileError& error) {
        if (!std::exchange(failing_, true))
            Log::Error(std::string("Failed to save the preferences: ") + error.what());
    }
}

void Preferences::Parse(const std::string& json) {
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deep nesting cannot exhaust the call
    // stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject())
        throw FileError(FileName + " is not a JSON object");
    for (const auto& [name, value] : document.GetObject()) {
        const std::string key(name.GetString(), name.GetStringLength());
        // The integer test must come first, since integers are numbers too. 5 becomes an int,
        // while 5.0 and 3000000000, which is too large for an int, become floats. Other kinds,
        // such as booleans and arrays, are skipped and so are missing from the next save.
        if (value.IsInt())
            values_[key] = value.GetInt();
        else if (value.IsNumber())
            values_[key] = value.GetFloat();
        else if (value.IsString())
            values_[key] = std::string(value.GetString(), value.GetStringLength());
    }
}

std::string Preferences::ToJson() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        // The writer takes names and values in turn, so a plain string in this place becomes the
        // key.
        Write(writer, key);
        std::visit([&writer](const auto& held) { Write(writer, held); }, value);
    }
    writer.EndObject();
    return buffer.GetString();
}

} // namespace corvane
