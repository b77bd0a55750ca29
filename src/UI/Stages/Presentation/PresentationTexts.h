// How the presentation writes its numbers.
#pragma once

#include <cstdint>
#include <string>

namespace corvane::ui {

/// With a comma between thousands: "12,500".
std::string Grouped(std::int64_t value);
/// Rounded, unlike the rest of the game's short numbers: 1,500 gives "1.5K" and 25,600 gives "26K".
std::string Short(std::int64_t value);

} // namespace corvane::ui
