// The cards of a company's notifications list.
#pragma once

#include "Engine/JsonFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane::logic {

struct NotificationStruct {
    bool operator==(const NotificationStruct&) const = default;
    void Describe(json::Fields& fields);

    std::string textTitle;
    std::string tableName;
    int row = 0;
    /// Without one, the body is the row of the table in the selected language.
    std::optional<std::string> description;
    /// Selects the icon.
    std::string type;
    int day = 0;
    int month = 0;
    int year = 0;
};

struct Notifications {
    void AddNotification(const NotificationStruct& card) { notificationStructs.push_back(card); }
    /// Removes the first equal card, if there is one.
    void DeleteNotificationStruct(const NotificationStruct& card);
    void Describe(json::Fields& fields);

    std::vector<NotificationStruct> notificationStructs;
};

} // namespace corvane::logic
