/*
 * Reads and writes whole files below a folder, for saved files as well as for resources. A write
 * goes to a temporary file, is flushed, and then takes the final name, so an interrupted write
 * leaves the old contents in place. A file that does not exist is an ordinary result, while other
 * failures of reading, writing, renaming or removing are thrown as FileError with the system's
 * message.
 */
#include "Platform/Disk/DiskFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace corvane::platform {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to be called before another system call can change it.
[[noreturn]] void Fail(const std::string& path) {
    throw FileError(path + ": " + std::strerror(errno));
}

// Owns a descriptor for the length of one operation. If opening fails, the constructor throws and
// the destructor does not run, so close never sees a negative descriptor.
class OpenFile {
public:
    OpenFile(std::string path, int flags)
        : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0600)) {
        if (descriptor_ < 0)
            Fail(path_);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    std::string ReadAll() {
        std::string contents;
        std::array<char, 65536> block;
        // Only 0 means the end. An interrupted read returns -1, which Checked turns into 0 bytes,
        // and the loop tries again.
        while (const ssize_t count = ::read(descriptor_, block.data(), block.size()))
            contents.append(block.data(), Checked(count));
        return contents;
    }

    void WriteAndFlush(std::string_view contents) {
        // A write may take only part of the data: if 100 of 250 bytes are taken, the next round
        // offers the other 150.
        while (!contents.empty())
            contents.remove_prefix(Checked(::write(descriptor_, contents.data(), contents.size())));
        if (::fsync(descriptor_) != 0)
            Fail(path_);
    }

private:
    std::size_t Checked(ssize_t count) const {
        if (count < 0 && errno != EINTR)
            Fail(path_);
        return std::size_t(std::max<ssize_t>(count, 0));
    }

    std::string path_;
    int descriptor_;
};

bool FileExists(const std::string& path) {
    // Other errors, such as a folder that may not be searched, count as existing, so that opening
    // the file reports them instead of the file passing for absent.
    return ::access(path.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

/// A new name outlasts a power cut only once its folder is flushed. Not every file system can do that.
void TryToFlushFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    if (!FileExists(path))
        return std::nullopt;
    return OpenFile(path, O_RDONLY).ReadAll();
}

DiskFiles::DiskFiles(std::string folder) : folder_(std::move(folder)) {
    std::error_code reportedByTheFirstWrite;
    // A failure is not reported here; it shows when Write cannot open its temporary file.
    fs::create_directories(folder_, reportedByTheFirstWrite);
}

bool DiskFiles::Exists(const std::string& name) const {
    return FileExists(PathOf(name));
}

std::optional<std::string> DiskFiles::Read(const std::string& name) const {
    return ReadFile(PathOf(name));
}

void DiskFiles::Write(const std::string& name, std::string_view contents) {
    const std::string temporary = name + ".tmp";
    try {
        // The OpenFile is a temporary object, so the file is flushed and closed before it is
        // renamed.
        OpenFile(PathOf(temporary), O_WRONLY | O_CREAT | O_TRUNC).WriteAndFlush(contents);
        Rename(temporary, name);
    } catch (const FileError&) {
        ::unlink(PathOf(temporary).c_str());
        throw;
    }
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
    // Replaces an existing target in one step, so a reader finds either the old file or the new
    // one.
    if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0)
        Fail(PathOf(to));
    TryToFlushFolder(folder_);
}

void DiskFiles::Remove(const std::string& name) {
    // Removing a file that is already gone counts as success.
    if (::unlink(PathOf(name).c_str()) != 0 && errno != ENOENT)
        Fail(PathOf(name));
}

std::optional<std::string> DiskResources::Load(const std::string& path) const {
    return ReadFile(folder_ + '/' + path);
}

// The paths start with the given folder, so they can be handed to Load as they are. Subfolders are
// not entered, and a folder that cannot be opened gives an empty list.
std::vector<std::string> DiskResources::List(const std::string& folder) const {
    std::vector<std::string> paths;
    std::error_code missingMeansEmpty;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_ + '/' + folder, missingMeansEmpty))
        if (entry.is_regular_file())
            paths.push_back(folder + '/' + entry.path().filename().string());
    // The file system returns entries in no particular order.
    std::ranges::sort(paths);
    return paths;
}

std::string ShareFolder() {
    // Goes by the program's own location, not the working directory: a program in /usr/bin without
    // a share/corvane beside it gets /usr/share/corvane.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path inBuildFolder = programs / "share/corvane";
    return fs::exists(inBuildFolder) ? inBuildFolder : programs.parent_path() / "share/corvane";
}

} // namespace corvane::platform
