// The advertising service of a game that is connected to none: a break of its own, and events in the log.
#pragma once

#include "Engine/IAdvertSdk.h"
#include "Platform/Local/AdvertBreak.h"

namespace corvane::platform {

/// The break needs no account and no loading, so it is ready whenever it is not already running.
class BuiltInAdverts : public IAdvertSdk {
public:
    void Attach(Node& host) override;
    void SetVerbose(bool) override {}
    void SetAutoCache(bool) override {}
    void Initialize(const std::string&) override {}

    void CacheRewardedVideo() override {}
    bool IsRewardedVideoLoaded() const override { return bool(break_); }
    bool CanShow(const std::string&) const override { return break_ && !break_->ActiveSelf(); }
    void ShowRewardedVideo() override { break_->SetActive(true); }

    void LogEvent(const std::string& name, const EventParameters& parameters, int serviceMask) override;

private:
    Ref<AdvertBreak> break_;
};

} // namespace corvane::platform
