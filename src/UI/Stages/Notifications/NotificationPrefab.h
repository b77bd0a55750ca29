// One card of the notifications list.
#pragma once

#include "Engine/Widgets.h"
#include "Logic/Dynamic/Notifications.h"

namespace corvane::ui {

class NotificationPrefab : public Node {
public:
    explicit NotificationPrefab(logic::NotificationStruct record);

    const logic::NotificationStruct& Record() const { return record_; }
    /// A description from a table is read anew. One that was given as text stays, like the title.
    void ChangeDescriptionLanguage();
    /// A card keeps no week, so it lasts until its weekday first comes in its month of the next year.
    bool IsExpired(int day, int month, int year) const;

    Button& remove = Add<Button>("delete");

private:
    const logic::NotificationStruct record_;
    Text& description_ = Add<Text>("description");
};

} // namespace corvane::ui
