/*
 * Keeps reminders scheduled while the player is away. Pausing or quitting schedules one for each
 * positive delay, counted from that moment; waking up or resuming clears them. Nothing is
 * scheduled until the permission routine, started in Awake, has seen the player's consent.
 */
#include "Services/DailyRewardInactivityPush.h"

#include "Engine/INotifications.h"
#include "Engine/ISystem.h"
#include "Engine/Numbers.h"
#include "Services/LocalizationManager.h"
#include "Services/Routines.h"

namespace corvane {

namespace {

using Permission = INotifications::Permission;

constexpr const char* ChannelId = "retention_daily_v2";
constexpr double SecondsInHour = 3600;

LocalNotification Reminder(std::int64_t fireTime, int number) {
    // The language is looked up when the reminder is made, so the text is in the one selected on
    // leaving. An index out of range becomes the nearest valid one.
    const int language =
        Clamp(LocalizationManager::SelectedLanguage(), 0, LocalizationManager::TotalLanguages - 1);
    return {.title = LocalizationManager::GetTranslate("daily_reminder_title", language),
            .text = LocalizationManager::GetTranslate("daily_reminder_text", language),
            .fireTime = fireTime,
            .badgeNumber = number,
            .dismissedWhenTapped = true,
            .group = "retention"};
}

} // namespace

void DailyRewardInactivityPush::Awake() {
    CancelAllScheduled();
    // Android drops a notification whose channel does not exist, so the channel is registered
    // before anything can be scheduled.
    SetupNotifications();
    Routines::StartRoutine(RequestAndroidPermission());
    System().PauseChanged.Add(*this, [this](bool paused) { paused ? ScheduleAll() : CancelAllScheduled(); });
    System().Quitting.Add(*this, &DailyRewardInactivityPush::ScheduleAll);
}

void DailyRewardInactivityPush::CancelAllScheduled() {
    LocalNotifications().CancelScheduled();
    LocalNotifications().CancelDisplayed();
}

void DailyRewardInactivityPush::SetupNotifications() {
    LocalNotifications().RegisterChannel({.id = ChannelId,
                                          .name = "Retention",
                                          .description = "Daily reward reminder",
                                          .highImportance = true,
                                          .showsBadge = true,
                                          .lights = true,
                                          .vibrationMilliseconds = {0, 250, 200, 250},
                                          .bypassesDoNotDisturb = false,
                                          .publicOnLockScreen = true});
}

Routine DailyRewardInactivityPush::RequestAndroidPermission() {
    LocalNotifications().RequestPermission();
    // The player may take a while to answer, so the status is polled once a frame; until then
    // ScheduleAll finds the flag false and returns.
    while (LocalNotifications().PermissionStatus() == Permission::Pending)
        co_await NextFrame{};
    notificationPermissionGranted_ = LocalNotifications().PermissionStatus() == Permission::Allowed;
}

void DailyRewardInactivityPush::ScheduleAll() {
    if (!notificationPermissionGranted_)
        return;
    // A pause followed by a quit runs this twice, and without the clearing the reminders would
    // pile up.
    CancelAllScheduled();
    const std::int64_t now = System().Now();
    int number = 0;
    // Delays of 24, 0 and 168 give badge 1 after 86400 seconds and badge 3 after 604800.
    for (const float hours : scheduleHours)
        if (++number; hours > 0)
            LocalNotifications().Schedule(Reminder(now + ToLong(hours * SecondsInHour), number), ChannelId);
}

} // namespace corvane
