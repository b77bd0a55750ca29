// The data folder and the content folder as plain folders on disk.
#pragma once

#include "Engine/IFiles.h"
#include "Engine/IResources.h"

namespace corvane::platform {

/// Nothing if there is no such file; throws `FileError` if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

class DiskFiles : public IFiles {
public:
    /// Creates the folder if it is missing.
    explicit DiskFiles(std::string folder);

    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    void Write(const std::string& name, std::string_view contents) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    std::string PathOf(const std::string& name) const { return folder_ + '/' + name; }

    std::string folder_;
};

class DiskResources : public IResources {
public:
    explicit DiskResources(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::string> Load(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;

private:
    std::string folder_;
};

/// The folder that holds content/ and scene/, found from the running program's own place.
std::string ShareFolder();

} // namespace corvane::platform
