/*
 * Collects a record's keys with their readers, then runs through a JSON object and hands each
 * known member to its reader.
 */
#include "Engine/Json.h"

namespace corvane::json {

void Fields::Bind(std::string_view key, std::function<void(Value)> read) {
    constexpr std::size_t usualKeyCount = 48;
    bindings_.reserve(usualKeyCount);
    bindings_.push_back({key, std::move(read)});
}

void Fields::ReadFrom(Value object) const {
    std::size_t expected = 0;
    object.ForEachMember([&](std::string_view key, Value value) {
        if (const Binding* binding = Find(key, expected))
            binding->read(value);
    });
    // Checked after the members are read, so a record may already be partly filled when this
    // throws.
    for (const std::string_view key : required_)
        if (object[key].IsNull())
            throw Error(std::string(key) + " is missing");
}

// Keys nearly always come in the listed order, so the search starts behind the last one found.
const Fields::Binding* Fields::Find(std::string_view key, std::size_t& expected) const {
    // Each binding is tried once, wrapping at the end. With a, b, c listed and a, c, b in the
    // text, c is found on the second try; the search for b then starts at index 3, wraps to 0 and
    // finds it at 1.
    for (std::size_t tried = 0, index = expected; tried < bindings_.size(); ++tried, ++index) {
        if (index == bindings_.size())
            index = 0;
        if (bindings_[index].key == key) {
            expected = index + 1;
            return &bindings_[index];
        }
    }
    return nullptr;
}

} // namespace corvane::json
