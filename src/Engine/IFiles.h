// The player's data folder, which holds the saves and the preferences.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Names are plain file names. Every failure throws `FileError`.
class IFiles {
public:
    virtual ~IFiles() = default;

    virtual bool Exists(const std::string& name) const = 0;
    /// Nothing if there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    /// Replaces the file whole and flushes it to disk. After a failure or a crash the old file is intact.
    virtual void Write(const std::string& name, std::string_view contents) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// A file that is not there is no failure.
    virtual void Remove(const std::string& name) = 0;
};

IFiles& Files();

} // namespace corvane
