// Texts that only this player may read. They are kept apart from the preferences and outlast their wipe.
#pragma once

#include <string>

namespace corvane {

class ISecrets {
public:
    virtual ~ISecrets() = default;

    /// The system's store may first ask the player for a password, so call this each frame until it is true.
    virtual bool Load(const std::string& key) = 0;
    /// Empty if there is no such secret, or if it has not been loaded yet.
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Delete(const std::string& key) = 0;
};

ISecrets& Secrets();

} // namespace corvane
