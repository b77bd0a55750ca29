/*
 * Shortens and groups numbers by working on their decimal text, so nothing is rounded and even the
 * lowest 64-bit value needs no negation.
 */
#include "Services/Functions.h"

#include "Engine/ISystem.h"

#include <algorithm>

namespace corvane::Functions {

namespace {

/// The device's, unless it is missing or would read as a digit or break the line.
std::string DecimalSeparator() {
    std::string separator = System().DecimalSeparator();
    // The type matters: as signed values, the bytes of a non-ASCII UTF-8 separator would compare
    // below a space and be refused.
    const bool readable = !separator.empty() && std::ranges::none_of(separator, [](unsigned char c) {
        return (c >= '0' && c <= '9') || c < ' ' || c == 0x7f;
    });
    return readable ? separator : ".";
}

} // namespace

std::string ToBinaryStroke(int value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

std::string Grouped(std::int64_t value) {
    std::string text = std::to_string(value);
    // Going from the right keeps the remaining positions valid: 1234567 gets commas at 4, then at
    // 1. The bound keeps a comma from following a minus sign, so -123 stays whole.
    for (auto at = std::ssize(text) - 3; at > (value < 0 ? 1 : 0); at -= 3)
        text.insert(std::size_t(at), ",");
    return text;
}

std::string CutIntValue(std::int64_t value) {
    constexpr std::string_view Postfixes = "KMBTQP";
    std::string text = std::to_string(value);
    const std::size_t digits = text.size() - (value < 0 ? 1 : 0);
    // 12345678 has 8 digits, so 2 groups go, `head` is 2 and the result is "12,3M". A zero tenth
    // is left out: 1050000 gives "1M". The type holds at most 19 digits, which makes 6 groups, one
    // for each letter.
    const std::size_t groupsCut = (digits - 1) / 3;
    if (groupsCut == 0)
        return text;

    const std::size_t head = text.size() - 3 * groupsCut;
    const std::string fraction = text[head] == '0' ? "" : std::string{',', text[head]};
    return text.substr(0, head) + fraction + Postfixes[groupsCut - 1];
}

std::string WithDecimalSeparator(std::string number) {
    if (const std::size_t point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, DecimalSeparator());
    return number;
}

} // namespace corvane::Functions
