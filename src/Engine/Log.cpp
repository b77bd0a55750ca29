#include "Engine/Log.h"

#include "Engine/Strings.h"

#include <cstdio>

namespace corvane {

// Lines quote what strangers wrote, such as the names on the leaderboards, which must not pass for lines of
// their own or steer the terminal.
void Log::Write(Level level, std::string_view text) {
    if (!Written.HasListeners() && level == Level::Info && !verbose)
        return;
    const std::string line = Printable(text);
    if (Written.HasListeners())
        return Written(level, line);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
}

} // namespace corvane
