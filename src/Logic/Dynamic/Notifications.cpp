/*
 * Takes single cards off a company's list and names the fields that JSON handling sees.
 */
#include "Logic/Dynamic/Notifications.h"

#include "Engine/Json.h"

#include <algorithm>

namespace corvane::logic {

void Notifications::DeleteNotificationStruct(const NotificationStruct& card) {
    // Equality covers every field, so cards that differ only in their day stay apart.
    if (const auto found = std::ranges::find(notificationStructs, card); found != notificationStructs.end())
        notificationStructs.erase(found);
}

void NotificationStruct::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, textTitle, tableName, row, description, day, month, year, type);
}

void Notifications::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, notificationStructs);
}

} // namespace corvane::logic
