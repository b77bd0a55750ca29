#include "Engine/Log.h"

#include <cstdio>

namespace corvane {

void Log::Write(Level level, std::string_view line) {
    if (Written.HasListeners())
        return Written(level, line);
    if (level == Level::Info && !verbose)
        return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
}

} // namespace corvane
