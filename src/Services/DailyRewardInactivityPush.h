// Reminds an absent player of the daily reward: leaving the app schedules reminders, returning cancels them.
#pragma once

#include "Engine/Node.h"

namespace corvane {

class DailyRewardInactivityPush : public Node {
public:
    /// The delay of each reminder. One of 0 or less is skipped, but keeps its badge number.
    std::vector<float> scheduleHours{24, 48, 168};

protected:
    void Awake() override;

private:
    static void CancelAllScheduled();
    static void SetupNotifications();
    Routine RequestAndroidPermission();
    /// Does nothing unless the player has allowed notifications.
    void ScheduleAll();

    bool notificationPermissionGranted_ = false;
};

} // namespace corvane
