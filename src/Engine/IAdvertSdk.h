// The advertising service: it shows rewarded videos and takes analytics events.
#pragma once

#include "Engine/Event.h"

#include <string>
#include <variant>

namespace corvane {

class Node;

using EventParameters = std::vector<std::pair<std::string, std::variant<int, float, std::string>>>;

class IAdvertSdk {
public:
    virtual ~IAdvertSdk() = default;

    /// Gives the service a node of the scene under which to put what it draws.
    virtual void Attach(Node& host) = 0;
    virtual void SetVerbose(bool verbose) = 0;
    /// Whether the next video is loaded without being asked for.
    virtual void SetAutoCache(bool automatic) = 0;
    virtual void Initialize(const std::string& appKey) = 0;

    virtual void CacheRewardedVideo() = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual bool CanShow(const std::string& placement) const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// Each bit of `serviceMask` stands for one analytics service.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters, int serviceMask) = 0;

    /// The video was watched to its end.
    Event<> RewardedVideoFinished;
    /// The video has left the screen; true if it had reached its end.
    Event<bool> RewardedVideoClosed;
};

IAdvertSdk& Adverts();

} // namespace corvane
