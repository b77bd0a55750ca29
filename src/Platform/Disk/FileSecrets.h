// Keeps each secret in a file of the data folder, whose files only their owner can read.
#pragma once

#include "Engine/IFiles.h"
#include "Engine/ISecrets.h"

#include <memory>

namespace corvane::platform {

/// A failure of the disk is logged; the game plays on without the secret.
class FileSecrets : public ISecrets {
public:
    explicit FileSecrets(std::shared_ptr<IFiles> files) : files_(std::move(files)) {}

    bool Load(const std::string&) override { return true; }
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;

private:
    std::shared_ptr<IFiles> files_;
};

} // namespace corvane::platform
