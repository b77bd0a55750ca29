/*
 * Trims glibc's heap a second after a screen closes. Another close within that second restarts the
 * timer, so several together cause one trim. Without glibc nothing is trimmed or configured.
 */
#include "Platform/Bridge/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corvane::platform {

namespace {

constexpr int SettleMilliseconds = 1000;
constexpr int LargeBlockBytes = 256 * 1024;

} // namespace

Memory::Memory() {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
#ifdef __GLIBC__
    connect(&settle_, &QTimer::timeout, this, [] { ::malloc_trim(0); });
#endif
}

void Memory::screenClosed() {
    settle_.start();
}

void MapLargeBlocksApart() {
#ifdef __GLIBC__
    ::mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

} // namespace corvane::platform
