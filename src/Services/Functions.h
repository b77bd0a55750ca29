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

/// A plain number text, such as `NumberText` writes, with the device's decimal separator in place of its
/// point: "7.525" reads "7,525" on a German system.
std::string WithDecimalSeparator(std::string number);

} // namespace corvane::Functions
