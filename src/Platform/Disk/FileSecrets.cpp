/*
 * Stores each secret through the shared `IFiles` as one file named after its key, with reading,
 * writing and removing all passing through one helper that turns a `FileError` into a log line.
 */
#include "Platform/Disk/FileSecrets.h"

#include "Engine/Log.h"

#include <functional>

namespace corvane::platform {

namespace {

void WithFileOf(const std::string& key, const std::function<void(const std::string&)>& use) try {
    use(key + ".secret");
} catch (const FileError& error) {
    Log::Error(std::string("Cannot reach a secret: ") + error.what());
}

} // namespace

std::string FileSecrets::Get(const std::string& key) const {
    std::string value;
    // An absent file gives an empty string, and so does a failed read, because `value` is then
    // never assigned.
    WithFileOf(key, [&](const std::string& file) { value = files_->Read(file).value_or(""); });
    return value;
}

void FileSecrets::Set(const std::string& key, const std::string& value) {
    WithFileOf(key, [&](const std::string& file) { files_->Write(file, value); });
}

void FileSecrets::Delete(const std::string& key) {
    WithFileOf(key, [&](const std::string& file) { files_->Remove(file); });
}

} // namespace corvane::platform
