/*
 * Shows one saved notification, picks its description from given text or a text table, and tells
 * when it has run out.
 */
#include "UI/Stages/Notifications/NotificationPrefab.h"

#include "Services/Functions.h"
#include "UI/Stages/TableText.h"

namespace corvane::ui {

NotificationPrefab::NotificationPrefab(logic::NotificationStruct record) : record_(std::move(record)) {
    Add<Text>("title", record_.textTitle);
    Add<Text>("type", record_.type);
    Add<Text>("month", Functions::ToBinaryStroke(record_.month));
    Add<Text>("year", std::to_string(record_.year));
    ChangeDescriptionLanguage();
}

void NotificationPrefab::ChangeDescriptionLanguage() {
    description_.Set(record_.description ? *record_.description : TableText(record_.tableName, record_.row));
}

bool NotificationPrefab::IsExpired(int day, int month, int year) const {
    // Pairs compare the year first, then the month. A card from day 3 of month 5, 2020 expires on
    // day 3 in month 5 of 2021, or on any day from month 6.
    const std::pair written{record_.year, record_.month};
    const std::pair yearAgo{year - 1, month};
    return written < yearAgo || (written == yearAgo && record_.day == day);
}

} // namespace corvane::ui
