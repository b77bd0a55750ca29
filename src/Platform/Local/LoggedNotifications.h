// The reminders of a desktop, which cannot wake a closed game: they are written to the log and never shown.
#pragma once

#include "Engine/INotifications.h"
#include "Engine/Log.h"

#include <utility>

namespace corvane::platform {

class LoggedNotifications : public INotifications {
public:
    void RequestPermission() override {}
    Permission PermissionStatus() const override { return Permission::Allowed; }
    void RegisterChannel(const NotificationChannel&) override {}

    void Schedule(const LocalNotification& notification, const std::string&) override {
        anyScheduled_ = true;
        Log::Info("[REMINDER] at " + std::to_string(notification.fireTime) + ": " + notification.text);
    }

    void CancelScheduled() override {
        if (std::exchange(anyScheduled_, false))
            Log::Info("[REMINDER] all cancelled");
    }

    void CancelDisplayed() override {}

private:
    bool anyScheduled_ = false;
};

} // namespace corvane::platform
