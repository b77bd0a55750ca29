// Reminders that the device shows while the game is not running.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = false;
    bool showsBadge = false;
    bool lights = false;
    /// Pauses and pulses in turn. Empty for no vibration.
    std::vector<int> vibrationMilliseconds;
    bool bypassesDoNotDisturb = false;
    bool publicOnLockScreen = false;
};

struct LocalNotification {
    std::string title;
    std::string text;
    /// Seconds since 1970 in UTC.
    std::int64_t fireTime = 0;
    int badgeNumber = 0;
    bool dismissedWhenTapped = false;
    std::string group;
};

class INotifications {
public:
    enum class Permission { Pending, Allowed, Refused };

    virtual ~INotifications() = default;

    virtual void RequestPermission() = 0;
    virtual Permission PermissionStatus() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelScheduled() = 0;
    virtual void CancelDisplayed() = 0;
};

INotifications& LocalNotifications();

} // namespace corvane
