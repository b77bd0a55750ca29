// An X server of our own for a machine that has no display.
#pragma once

#include <sys/types.h>

namespace corvane::drive {

/// Starts Xvfb and points DISPLAY at it, unless a display is set already. Create it before Qt starts.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    pid_t server_ = 0;
};

} // namespace corvane::drive
