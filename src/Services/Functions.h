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

/// `NumberText(value, minDecimals, maxDecimals)` with the device's decimal separator: "42,6" on a German
/// device. One that is missing, or would read as a digit or break the line, gives way to the point.
std::string LocalNumberText(float value, int minDecimals, int maxDecimals);

} // namespace corvane::Functions
