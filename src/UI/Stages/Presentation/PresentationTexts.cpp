/*
 * Divides the size by 1,000 until it is small enough or the suffixes run out: -2,300,000 takes two
 * steps and gives "-2.3M".
 */
#include "UI/Stages/Presentation/PresentationTexts.h"

#include "Engine/Numbers.h"
#include "Services/Functions.h"

#include <array>
#include <cmath>

namespace corvane::ui {

std::string Short(std::int64_t value) {
    static constexpr std::array suffixes{"", "K", "M", "B", "T", "Qa", "Qi"};
    // Converted before the sign is dropped, because the lowest 64-bit value has no positive
    // counterpart.
    double size = std::abs(double(value));
    std::size_t suffix = 0;
    for (; size >= 1'000 && suffix + 1 < suffixes.size(); ++suffix)
        size /= 1'000;
    const std::string digits =
        size >= 10 ? Functions::Grouped(ToLong(std::round(size))) : NumberText(float(size), 0, 1);
    return (value < 0 ? "-" : "") + digits + suffixes[suffix];
}

} // namespace corvane::ui
