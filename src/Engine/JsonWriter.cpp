/*
 * Appends JSON tokens to a buffer that is grown ahead of the text. A value first lets `Separate`
 * write the comma it may need, then takes space from `Room` and moves `used_` past what it wrote.
 * `filled_` has one flag for each open bracket, and `afterKey_` links a key to its value. Callers
 * must pair every begin with its end, and write a key before each value of an object.
 */
#include "Engine/JsonWriter.h"

#include "Engine/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace corvane::json {

namespace {

/// The letter after the backslash, or 'u' for the characters that have none.
constexpr char EscapeOf(unsigned char character) {
    switch (character) {
    case '"':
    case '\\':
        return char(character);
    case '\b':
        return 'b';
    case '\f':
        return 'f';
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    case '\t':
        return 't';
    default:
        // 0 marks a character that is copied as it is. Bytes from 0x80 up are among them, so UTF-8
        // passes through unchanged.
        return character < 0x20 ? 'u' : 0;
    }
}

constexpr auto Escapes = [] {
    std::array<char, 256> escapes{};
    for (std::size_t character = 0; character < escapes.size(); ++character)
        escapes[character] = EscapeOf(static_cast<unsigned char>(character));
    return escapes;
}();

} // namespace

Writer& Writer::BeginObject() {
    Open('{');
    return *this;
}

Writer& Writer::Key(std::string_view key) {
    Separate();
    // The three extra characters are the two quotes and the colon.
    char* out = Room(key.size() + 3);
    *out++ = '"';
    out = std::ranges::copy(key, out).out;
    *out++ = '"';
    *out++ = ':';
    Wrote(out);
    // Keeps `Separate` from putting a comma between the colon and the value.
    afterKey_ = true;
    return *this;
}

void Writer::EndObject() {
    Close('}');
}

void Writer::BeginArray() {
    Open('[');
}

void Writer::EndArray() {
    Close(']');
}

void Writer::Null() {
    Separate();
    Wrote(std::ranges::copy(std::string_view("null"), Room(4)).out);
}

void Writer::Put(bool value) {
    Separate();
    const std::string_view text = value ? "true" : "false";
    Wrote(std::ranges::copy(text, Room(text.size())).out);
}

void Writer::Put(int value) {
    PutNumber(value);
}

void Writer::Put(std::int64_t value) {
    PutNumber(value);
}

void Writer::Put(float value) {
    PutNumber(value);
}

void Writer::Put(double value) {
    PutNumber(value);
}

void Writer::Put(std::string_view value) {
    Separate();
    PutString(value);
}

std::string Writer::Text() {
    // Cuts off the spare room beyond `used_`, which would otherwise end up in the result.
    text_.resize(used_);
    used_ = 0;
    filled_.clear();
    afterKey_ = false;
    return std::move(text_);
}

void Writer::Separate() {
    if (afterKey_) {
        afterKey_ = false;
    } else if (!filled_.empty()) {
        // In [1,2] the 1 finds the flag false and only sets it, and the 2 finds it true and writes
        // the comma. Outside all brackets there is no flag and no comma.
        if (filled_.back())
            *Room(1) = ',', ++used_;
        filled_.back() = true;
    }
}

void Writer::Grow(std::size_t count) {
    constexpr std::size_t firstSize = 4096;
    // Doubling keeps copies rare as the text grows; the other size covers a single large request.
    // An empty writer asked for 4 characters gets 4100.
    text_.resize(std::max(2 * text_.size(), used_ + count + firstSize));
}

void Writer::Open(char bracket) {
    // The bracket is itself a value of the enclosing container, so its comma must be settled
    // before the new flag covers the outer one.
    Separate();
    *Room(1) = bracket;
    ++used_;
    filled_.push_back(false);
}

void Writer::Close(char bracket) {
    *Room(1) = bracket;
    ++used_;
    filled_.pop_back();
}

template <class Number>
void Writer::PutNumber(Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        constexpr Number largest = std::numeric_limits<Number>::max();
        // The test for 0 also turns -0 into plain 0.
        value = std::isnan(value) || value == 0 ? 0 : Clamp(value, -largest, largest);
    }
    Separate();
    constexpr std::size_t longest = 32;
    char* room = Room(longest);
    Wrote(std::to_chars(room, room + longest, value).ptr);
}

// Room is made at once for the longest escaped form, so each character is a copy and a look-up.
void Writer::PutString(std::string_view value) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    constexpr std::size_t longestEscape = 6;
    // `out` is a bare pointer that another `Room` call could leave dangling, so nothing below may
    // ask for more. Three characters reserve 20.
    char* out = Room(2 + longestEscape * value.size());
    *out++ = '"';
    for (const char each : value) {
        const auto character = static_cast<unsigned char>(each);
        const char escape = Escapes[character];
        if (escape == 0) {
            *out++ = each;
            continue;
        }
        *out++ = '\\';
        *out++ = escape;
        if (escape == 'u')
            out = std::ranges::copy(
                      std::array{'0', '0', hexDigits[character >> 4], hexDigits[character & 0xF]}, out)
                      .out;
    }
    *out++ = '"';
    Wrote(out);
}

} // namespace corvane::json
