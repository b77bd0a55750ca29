/*
 * Takes an exclusive lock on the data folder itself and holds it for as long as the descriptor
 * stays open.
 */
#include "Platform/Disk/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace corvane::platform {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(folder, reportedByTheFirstWrite);
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only EWOULDBLOCK means another holder: if the folder could not be opened, flock fails with
    // EBADF and the flag stays false.
    heldElsewhere_ = ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace corvane::platform
