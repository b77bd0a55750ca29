// The read-only content that ships with the game.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {

/// A content file is missing or malformed. It stops the start, with a message that names the file.
struct ContentError : std::runtime_error {
    ContentError(const std::string& path, const std::string& reason) : runtime_error(path + ": " + reason) {}
};

/// Paths are relative to the content folder, such as "balance/laptop.json".
class IResources {
public:
    virtual ~IResources() = default;

    virtual std::optional<std::string> Load(const std::string& path) const = 0;
    /// The paths of a folder's files, sorted.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    std::string Require(const std::string& path) const {
        if (std::optional<std::string> contents = Load(path))
            return std::move(*contents);
        throw ContentError(path, "the file is missing");
    }
};

IResources& Resources();

} // namespace corvane
