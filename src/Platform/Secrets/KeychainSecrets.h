// Keeps secrets in the system's secret store, or in `fallback` where the system has none.
#pragma once

#include "Engine/ISecrets.h"

#include <QObject>
#include <map>
#include <memory>
#include <set>

namespace corvane::platform {

class KeychainSecrets : public ISecrets {
public:
    explicit KeychainSecrets(std::shared_ptr<ISecrets> fallback) : fallback_(std::move(fallback)) {}

    bool Load(const std::string& key) override;
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;

private:
    void Read(const std::string& key);

    std::shared_ptr<ISecrets> fallback_;
    std::set<std::string> asked_;
    std::map<std::string, std::string> known_;
    /// Ends the handlers of jobs that outlive this object.
    QObject listener_;
};

} // namespace corvane::platform
