/*
 * Keeps the list of notification cards in step with its listeners, which hear of each new and
 * deleted record. Saved records and new ones both become cards through AddCard, and removal by
 * button or by age goes through DeleteNotificationStruct.
 */
#include "UI/Stages/Notifications/NotificationsStage.h"

#include "UI/Stages/Notifications/NotificationPrefab.h"

namespace corvane::ui {

using logic::NotificationStruct;

// Raises no creation event, since these records are already saved.
void NotificationsStage::SetupNotifications(const std::vector<NotificationStruct>& saved) {
    notificationContainer_.DestroyChildren();
    notificationPrefabs_.clear();
    for (const NotificationStruct& record : saved)
        AddCard(record);
    UpdateNoNotificationsIndicator();
}

void NotificationsStage::CreateNotification(const NotificationStruct& record) {
    AddCard(record);
    CreateNewNotificationEvent(record);
    UpdateNoNotificationsIndicator();
}

void NotificationsStage::AddCard(const NotificationStruct& record) {
    // The counter is not lowered on deletion, so a new card does not take the name of one still
    // shown.
    auto& card = notificationContainer_.Add<NotificationPrefab>(std::to_string(cardsMade_++), record);
    card.remove.Clicked += [this, &card] { DeleteNotificationStruct(card); };
    notificationPrefabs_.push_back(&card);
}

void NotificationsStage::DeleteNotificationStruct(NotificationPrefab& card) {
    // The event comes first, because the record lives inside the card. The pointer is dropped
    // before the card is destroyed.
    DeleteNotificationEvent(card.Record());
    std::erase(notificationPrefabs_, &card);
    card.Destroy();
    UpdateNoNotificationsIndicator();
}

void NotificationsStage::CheckDate(int day, int month, int year) {
    // Walks a copy, because each deletion erases from the original list.
    for (NotificationPrefab* card : std::vector(notificationPrefabs_))
        if (card->IsExpired(day, month, year))
            DeleteNotificationStruct(*card);
}

void NotificationsStage::ChangeLanguage() {
    for (NotificationPrefab* card : notificationPrefabs_)
        card->ChangeDescriptionLanguage();
}

void NotificationsStage::UpdateNoNotificationsIndicator() {
    noNotificationsIndicator_.SetActive(notificationPrefabs_.empty());
}

} // namespace corvane::ui
