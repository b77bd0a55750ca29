/*
 * Keeps files in a map that a test can fill and read directly; each change first passes
 * FailIfAsked, so a failing disk leaves both the map and the write counts as they were.
 */
#include "support/Fakes.h"

namespace corvane::test {

std::optional<std::string> FakeFiles::Read(const std::string& name) const {
    return Exists(name) ? std::optional(contents.at(name)) : std::nullopt;
}

void FakeFiles::Write(const std::string& name, std::string_view text) {
    FailIfAsked();
    contents[name] = text;
    ++writes[name];
}

void FakeFiles::Rename(const std::string& from, const std::string& to) {
    FailIfAsked();
    if (!Exists(from))
        throw FileError(from + ": No such file or directory");
    // The right side runs first, so an existing target is overwritten and a file renamed to itself
    // keeps its text.
    contents[to] = std::move(contents.extract(from).mapped());
}

void FakeFiles::Remove(const std::string& name) {
    FailIfAsked();
    contents.erase(name);
}

void FakeFiles::FailIfAsked() const {
    if (failing)
        throw FileError("No space left on device");
}

std::optional<std::string> FakeResources::Load(const std::string& path) const {
    const auto replaced = overrides.find(path);
    return replaced == overrides.end() ? DiskResources::Load(path) : replaced->second;
}

} // namespace corvane::test
