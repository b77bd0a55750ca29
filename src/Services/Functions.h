// The short number texts that the screens show.
#pragma once

#include <cstdint>
#include <string>

namespace corvane::Functions {

/// At least two digits: 5 gives "05".
std::string ToBinaryStroke(int value);

/// With a comma between thousands: "12,500".
std::string Grouped(std::int64_t value);

/// Cut, never rounded, to one decimal and a letter: 1999 gives "1,9K".
std::string CutIntValue(std::int64_t value);

} // namespace corvane::Functions
