/*
 * Exercises file storage and the folder lock on a real temporary folder. A write goes to a
 * neighbour with the ending ".tmp" and replaces the target only when complete, so a failure leaves
 * the old content. Missing files are an ordinary answer, while other failures throw `FileError`.
 */
#include "Platform/Disk/DiskFiles.h"

#include "Platform/Disk/FolderLock.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace corvane::platform {
namespace {

struct DiskFilesTest : testing::Test {
    ~DiskFilesTest() override { std::filesystem::remove_all(folder); }

    // The process id keeps test processes running side by side apart. Must stand before `files`,
    // whose path is built from it.
    const std::string folder = testing::TempDir() + "corvane-files-" + std::to_string(::getpid());
    DiskFiles files{folder + "/data"};
};

TEST_F(DiskFilesTest, WritesRenamesAndRemoves) {
    // Zero bytes show that content is not cut at the first one, and the later "short" that an
    // overwrite leaves no old tail.
    const std::string large(200'000, '\0');
    files.Write("b", large);
    files.Write("a", large);
    files.Write("a", "short");
    files.Rename("b", "c");
    EXPECT_EQ(files.Read("a"), "short");
    EXPECT_EQ(files.Read("b"), std::nullopt);
    EXPECT_EQ(files.Read("c"), large);
    EXPECT_EQ(DiskResources(folder).List("data"), (std::vector<std::string>{"data/a", "data/c"}));
    files.Remove("a");
    // Removing a missing file is allowed, unlike renaming one.
    files.Remove("a");
    EXPECT_FALSE(files.Exists("a"));
    EXPECT_THROW(files.Rename("a", "c"), FileError);
}

TEST_F(DiskFilesTest, AFullDiskLeavesTheOldFile) {
    files.Write("save", "old");
    // The link leads the temporary file to a Linux device that refuses every write as if the disk
    // were full.
    std::filesystem::create_symlink("/dev/full", folder + "/data/save.tmp");
    EXPECT_THROW(files.Write("save", "new"), FileError);
    EXPECT_EQ(files.Read("save"), "old");
    EXPECT_FALSE(files.Exists("save.tmp"));
}

TEST_F(DiskFilesTest, AnUnreadableFileIsNotTakenForAMissingOne) {
    // Reading a directory fails although the name exists, which must not look like an empty save
    // slot. The parent folder is there because constructing `files` made it.
    std::filesystem::create_directory(folder + "/data/save");
    EXPECT_THROW(files.Read("save"), FileError);
}

TEST_F(DiskFilesTest, AFolderHasOneOwnerAtATime) {
    const std::string unborn = folder + "/new";
    {
        const FolderLock first(unborn);
        EXPECT_FALSE(first.IsHeldElsewhere());
        // The second lock is in the same process, so the lock must also exclude its own process.
        // It is released at the end of the block.
        EXPECT_TRUE(FolderLock(unborn).IsHeldElsewhere());
    }
    EXPECT_FALSE(FolderLock(unborn).IsHeldElsewhere());
    // No folder can be made below a device file. The answer is still false, so false does not
    // prove that the lock was obtained.
    EXPECT_FALSE(FolderLock("/dev/null/impossible").IsHeldElsewhere());
}

} // namespace
} // namespace corvane::platform
