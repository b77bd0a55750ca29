// Stand-ins for the platform that keep everything in memory and let a test look inside.
#pragma once

#include "Engine/ISystem.h"
#include "Platform/Disk/DiskFiles.h"

#include <map>

namespace corvane::test {

class FakeFiles : public IFiles {
public:
    bool Exists(const std::string& name) const override { return contents.contains(name); }
    std::optional<std::string> Read(const std::string& name) const override;
    void Write(const std::string& name, std::string_view text) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

    std::map<std::string, std::string> contents;
    /// How often each file was written.
    std::map<std::string, int> writes;
    /// While set, writing, renaming and removing fail.
    bool failing = false;

private:
    void FailIfAsked() const;
};

/// The game's real content, with single files replaced or taken away.
class FakeResources : public platform::DiskResources {
public:
    FakeResources() : DiskResources(platform::ShareFolder() + "/content") {}

    std::optional<std::string> Load(const std::string& path) const override;

    std::map<std::string, std::optional<std::string>> overrides;
};

class FakeSystem : public ISystem {
public:
    std::string Language() const override { return language; }
    std::string DecimalSeparator() const override { return decimalSeparator; }
    std::int64_t Now() const override { return now; }
    int UtcOffset() const override { return 0; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { quit = true; }

    std::string language = "en_US";
    std::string decimalSeparator = ".";
    std::int64_t now = 1'750'000'000;
    std::vector<std::string> openedUrls;
    bool quit = false;
};

} // namespace corvane::test
