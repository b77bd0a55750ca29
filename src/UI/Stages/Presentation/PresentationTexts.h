// How the presentation writes its numbers.
#pragma once

#include <cstdint>
#include <string>

namespace corvane::ui {

/// Rounded, unlike the rest of the game's short numbers: 1,500 gives "1.5K" and 25,600 gives "26K".
std::string Short(std::int64_t value);

} // namespace corvane::ui
