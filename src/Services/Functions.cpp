#include "Services/Functions.h"

#include "Engine/ISystem.h"
#include "Engine/Numbers.h"

#include <algorithm>

namespace corvane::Functions {

std::string ToBinaryStroke(int value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

std::string Grouped(std::int64_t value) {
    std::string text = std::to_string(value);
    for (auto at = std::ssize(text) - 3; at > (value < 0 ? 1 : 0); at -= 3)
        text.insert(std::size_t(at), ",");
    return text;
}

std::string CutIntValue(std::int64_t value) {
    constexpr std::string_view Postfixes = "KMBTQP";
    std::string text = std::to_string(value);
    const std::size_t digits = text.size() - (value < 0 ? 1 : 0);
    const std::size_t groupsCut = (digits - 1) / 3;
    if (groupsCut == 0)
        return text;

    const std::size_t head = text.size() - 3 * groupsCut;
    const std::string fraction = text[head] == '0' ? "" : std::string{',', text[head]};
    return text.substr(0, head) + fraction + Postfixes[groupsCut - 1];
}

std::string LocalNumberText(float value, int minDecimals, int maxDecimals) {
    std::string text = NumberText(value, minDecimals, maxDecimals);
    const std::string separator = System().DecimalSeparator();
    const bool readable = !separator.empty() && std::ranges::none_of(separator, [](unsigned char c) {
        return (c >= '0' && c <= '9') || c < ' ' || c == 0x7f;
    });
    if (const std::size_t point = text.find('.'); point != std::string::npos && readable)
        text.replace(point, 1, separator);
    return text;
}

} // namespace corvane::Functions
