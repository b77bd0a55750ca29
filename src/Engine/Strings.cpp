/*
 * Works on UTF-8 text by whole characters, with utf8proc for decoding and character categories.
 * Trim and ToLower decode the text, work on the code points and encode the result, so they also
 * lose invalid bytes. Printable walks the bytes itself, because it has to show the invalid ones.
 * Split needs no decoding and cuts at a single byte.
 */
#include "Engine/Strings.h"

#include <algorithm>
#include <array>
#include <utf8proc.h>

namespace corvane {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, utf8proc_ssize_t(text.size()), &character);
        if (length > 0)
            characters += char32_t(character);
        // An invalid sequence gives a negative length; skipping just one byte lets decoding pick
        // up again at the next valid character. The bytes 'a', 0xff, 'b' give "ab".
        text.remove_prefix(length > 0 ? std::size_t(length) : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    // No UTF-8 sequence is longer than four bytes.
    std::array<utf8proc_uint8_t, 4> bytes;
    for (const char32_t character : characters)
        text.append(bytes.data(),
                    bytes.data() + utf8proc_encode_char(utf8proc_int32_t(character), bytes.data()));
    return text;
}

bool IsLetterOrDigit(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(utf8proc_int32_t(character));
    // The letter categories are consecutive in utf8proc's enum, from upper case to other letters.
    // Of the numbers only decimal digits count, so a fraction such as ½ does not.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
           category == UTF8PROC_CATEGORY_ND;
}

bool IsWhiteSpace(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(utf8proc_int32_t(character));
    // Tab to carriage return and U+0085 are control characters by category, so the range of
    // separators would miss them.
    return (character >= U'\t' && character <= U'\r') || character == 0x85 ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

std::string Trim(std::string_view text) {
    const std::u32string characters = Decode(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && IsWhiteSpace(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && IsWhiteSpace(rest.back()))
        rest.remove_suffix(1);
    return Encode(rest);
}

std::string ToLower(std::string_view text) {
    std::u32string characters = Decode(text);
    // Maps one code point to one, so the number of characters stays the same.
    for (char32_t& character : characters)
        character = char32_t(utf8proc_tolower(utf8proc_int32_t(character)));
    return Encode(characters);
}

namespace {

bool HidesItself(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character <= 0x9f) || character == 0x61c ||
           character == 0x200e || character == 0x200f || (character >= 0x2028 && character <= 0x202e) ||
           (character >= 0x2066 && character <= 0x2069);
}

void AppendHex(std::string& text, unsigned value, int digits) {
    // Starts with the highest digit and pads with zeros: 0x9b in four digits gives 009b.
    for (int digit = digits - 1; digit >= 0; --digit)
        text += "0123456789abcdef"[(value >> (4 * digit)) & 0xf];
}

} // namespace

std::string Printable(std::string_view text) {
    // Plain printable ASCII needs no escapes and is returned as it is.
    if (std::ranges::none_of(text, [](unsigned char byte) { return byte < 0x20 || byte >= 0x7f; }))
        return std::string(text);
    std::string shown;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, utf8proc_ssize_t(text.size()), &character);
        if (length <= 0) {
            shown += "\\x";
            AppendHex(shown, bytes[0], 2);
        } else if (character == '\n' || character == '\r' || character == '\t') {
            shown += character == '\n' ? "\\n" : character == '\r' ? "\\r" : "\\t";
        } else if (HidesItself(char32_t(character))) {
            shown += "\\u";
            // Four digits are enough, as HidesItself accepts nothing above U+2069.
            AppendHex(shown, unsigned(character), 4);
        } else {
            shown += text.substr(0, std::size_t(length));
        }
        text.remove_prefix(length > 0 ? std::size_t(length) : 1);
    }
    return shown;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The condition finds the separator, the body stores what precedes it, and the step drops
    // both. What is left becomes the last piece, so "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

} // namespace corvane
