// Stand-ins for the network, the advertising service and the device's reminders, which a test works by hand.
#pragma once

#include "Engine/IAdvertSdk.h"
#include "Engine/IHttp.h"
#include "Engine/INotifications.h"

#include <list>

namespace corvane::test {

/// A request waits until the test answers it.
class FakeHttp : public IHttp {
public:
    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;

    /// Answers the oldest waiting request whose address ends in `urlEnd`. Throws if there is none.
    void Answer(HttpResponse response, std::string_view urlEnd = {});
    int Waiting() const { return int(waiting_.size()); }

    std::vector<HttpRequest> sent;

private:
    struct Call;
    std::list<Call*> waiting_;
};

class FakeAdverts : public IAdvertSdk {
public:
    void Attach(Node&) override { showing = false; }
    void SetVerbose(bool) override {}
    void SetAutoCache(bool) override {}
    void Initialize(const std::string&) override {}
    void CacheRewardedVideo() override { ++loadRequests; }
    bool IsRewardedVideoLoaded() const override { return loaded; }
    bool CanShow(const std::string&) const override { return true; }
    void ShowRewardedVideo() override { showing = true; }
    void LogEvent(const std::string& name, const EventParameters& parameters, int serviceMask) override;

    /// The player watches the video on the screen to its end, or closes it early. Both throw if there is
    /// none.
    void Finish() { End(true); }
    void Close() { End(false); }

    bool loaded = true;
    bool showing = false;
    int loadRequests = 0;
    /// Each as "mask name key=value key=value".
    std::vector<std::string> events;

private:
    void End(bool finished);
};

class FakeNotifications : public INotifications {
public:
    void RequestPermission() override {}
    Permission PermissionStatus() const override { return permission; }
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const LocalNotification& reminder, const std::string&) override {
        scheduled.push_back(reminder);
    }
    void CancelScheduled() override { scheduled.clear(); }
    void CancelDisplayed() override {}

    Permission permission = Permission::Allowed;
    std::vector<LocalNotification> scheduled;
};

} // namespace corvane::test
