// The game's log. Lines go to standard error unless someone listens to `Written`. Each is one line, with its
// control characters escaped.
#pragma once

#include "Engine/Event.h"

#include <string_view>

namespace corvane {

class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }

    /// Info lines are for developers, and reach standard error only while this is set.
    static inline bool verbose = false;
    static inline Event<Level, std::string_view> Written;

private:
    static void Write(Level level, std::string_view line);
};

} // namespace corvane
