// The news and contract results of the past year.
#pragma once

#include "Logic/Dynamic/Notifications.h"
#include "UI/StageBase.h"

namespace corvane::ui {

class NotificationPrefab;

/// The oldest card is drawn first. Its two events keep the company's saved list equal to the cards.
class NotificationsStage : public FramedStage {
public:
    // The types of a record, which select its icon.
    static constexpr const char* NewsType = "news";
    static constexpr const char* CheckType = "check";
    static constexpr const char* CrossType = "cross";

    /// Replaces all cards, and raises nothing.
    void SetupNotifications(const std::vector<logic::NotificationStruct>& saved);
    void CreateNotification(const logic::NotificationStruct& record);
    /// Deletes the cards that are a year old.
    void CheckDate(int day, int month, int year);
    void ChangeLanguage();

    Event<const logic::NotificationStruct&> CreateNewNotificationEvent;
    /// The player deleted a card, or it expired.
    Event<const logic::NotificationStruct&> DeleteNotificationEvent;

private:
    void AddCard(const logic::NotificationStruct& record);
    void DeleteNotificationStruct(NotificationPrefab& card);
    void UpdateNoNotificationsIndicator();

    Node& notificationContainer_ = Add("cards");
    Node& noNotificationsIndicator_ = Add("empty");
    std::vector<NotificationPrefab*> notificationPrefabs_;
    int cardsMade_ = 0;
};

} // namespace corvane::ui
