// Small operations on UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// Bytes that are not valid UTF-8 are dropped.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);

std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
/// The text as one line that shows what it holds: control characters, line and paragraph separators and marks
/// of writing direction become escapes such as \n and \u009b, and bytes that are not UTF-8 escapes such as
/// \xff.
std::string Printable(std::string_view text);
/// Empty pieces are kept. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace corvane
