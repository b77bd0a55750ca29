// Keeps a second copy of the game out of the data folder, where the two would overwrite each other's saves.
#pragma once

#include <string>

namespace corvane::platform {

/// The system releases it however the process ends, so a crash leaves nothing to clean up.
class FolderLock {
public:
    /// Creates the folder if it is missing.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    /// False also where the folder cannot be locked at all, which is no reason to keep a player out.
    bool IsHeldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_;
    bool heldElsewhere_;
};

} // namespace corvane::platform
