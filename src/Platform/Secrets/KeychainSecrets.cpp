#include "Platform/Secrets/KeychainSecrets.h"

#include <qt6keychain/keychain.h>

namespace corvane::platform {

namespace {

/// A job deletes itself when it has finished.
template <class Job>
Job* NewJob(const std::string& key) {
    auto* job = new Job("corvane");
    job->setKey(QString::fromStdString(key));
    return job;
}

} // namespace

bool KeychainSecrets::Load(const std::string& key) {
    if (!known_.contains(key) && asked_.insert(key).second)
        Read(key);
    return known_.contains(key);
}

void KeychainSecrets::Read(const std::string& key) {
    // The fallback holds a secret only if the store refused its last write, so it is the newer of the two.
    if (std::string value = fallback_->Get(key); !value.empty()) {
        known_[key] = std::move(value);
        return;
    }
    auto* job = NewJob<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, &listener_, [this, job, key] {
        // A store that stays locked may well hold the secret: calling it absent would have it replaced.
        if (job->error() != QKeychain::AccessDeniedByUser && job->error() != QKeychain::AccessDenied)
            known_.try_emplace(key, job->textData().toStdString());
    });
    job->start();
}

std::string KeychainSecrets::Get(const std::string& key) const {
    const auto entry = known_.find(key);
    return entry == known_.end() ? "" : entry->second;
}

void KeychainSecrets::Set(const std::string& key, const std::string& value) {
    known_[key] = value;
    auto* job = NewJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(QString::fromStdString(value));
    QObject::connect(job, &QKeychain::Job::finished, &listener_, [this, job, key] {
        job->error() == QKeychain::NoError ? fallback_->Delete(key) : fallback_->Set(key, Get(key));
    });
    job->start();
}

void KeychainSecrets::Delete(const std::string& key) {
    known_[key].clear();
    fallback_->Delete(key);
    NewJob<QKeychain::DeletePasswordJob>(key)->start();
}

} // namespace corvane::platform
