// Reads a record from JSON that strangers had a hand in, so that one bad value cannot spoil a whole page.
#pragma once

#include "Engine/Json.h"
#include "Engine/Numbers.h"
#include "Engine/Strings.h"

namespace corvane::leaderboard {

/// A record's `Describe` takes it in place of `json::Fields`.
class LenientReader {
public:
    explicit LenientReader(json::Value object) : object_(object) {}

    void List(const std::string_view* keys, auto&... members) { (TryRead(object_[*keys++], members), ...); }

private:
    static void TryRead(json::Value source, auto& target) try {
        if (!source.IsNull())
            Read(source, target);
    } catch (const json::Error&) {
        // The member keeps its default.
    }

    static void Read(json::Value source, bool& target) { target = source.As<bool>(); }
    static void Read(json::Value source, int& target) { target = ToInt(source.As<double>()); }
    static void Read(json::Value source, std::int64_t& target) { target = ToLong(source.As<double>()); }
    static void Read(json::Value source, float& target) { target = source.As<float>(); }
    /// Decoding drops what is not UTF-8.
    static void Read(json::Value source, std::string& target) {
        target = Encode(Decode(source.As<std::string>()));
    }

    template <class Record>
    static void Read(json::Value source, std::optional<Record>& target) {
        if (source.IsObject())
            Read(source, target.emplace());
    }

    template <class Record>
    static void Read(json::Value source, std::vector<Record>& list) {
        source.ForEachItem([&list](json::Value item) {
            if (item.IsObject())
                Read(item, list.emplace_back());
        });
    }

    static void Read(json::Value source, auto& record) {
        LenientReader reader(source);
        record.Describe(reader);
    }

    json::Value object_;
};

} // namespace corvane::leaderboard
