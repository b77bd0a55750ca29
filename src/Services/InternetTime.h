// The time as web servers tell it in their Date header, which no setting of the device's clock can change.
#pragma once

#include "Engine/Routine.h"

#include <cstdint>
#include <string>

namespace corvane {

enum class InternetTimeResult { Success, NoConnection, TimeError };

struct InternetTime {
    InternetTimeResult result = InternetTimeResult::NoConnection;
    /// Since 1970 in UTC.
    std::int64_t seconds = 0;
};

/// Asks the three time addresses of the settings in turn, until one tells the time.
Routine GetInternetTime(InternetTime& time);

/// Reads "Sun, 06 Nov 1994 08:49:37 GMT", also with an offset such as "+0100" for its zone.
std::optional<std::int64_t> ParseHttpDate(const std::string& text);

/// "1994-11-06-08-49-37", in UTC.
std::string TimeStamp(std::int64_t seconds);
std::optional<std::int64_t> ParseTimeStamp(const std::string& text);

} // namespace corvane
