// What becomes a notification, and how the cards are kept with the company.
#include "Corvane/Links/Links.h"

#include "Corvane/Corvane.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Contracts/ContractsStage.h"
#include "UI/Stages/Game/Events/NewsProperties.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Notifications/NotificationsStage.h"
#include "UI/Stages/Settings/SettingsStage.h"

namespace corvane {

namespace {

using logic::Notifications;
using logic::NotificationStruct;
using ui::NotificationsStage;

// The date comes from the company's own calendar and not from the device's clock. The caller fills
// in the text fields.
NotificationStruct DatedToday(const logic::Profile& company, const char* type) {
    NotificationStruct record;
    record.type = type;
    record.day = company.CurrentDay();
    record.month = company.CurrentMonth();
    record.year = company.CurrentYear();
    return record;
}

// Only the title is translated here. The news itself is kept as a table name and a row, so its
// text can be looked up when it is needed.
void NotifyOfNews(Corvane& game, const std::string& table, int row) {
    NotificationStruct record = DatedToday(game.Company(), NotificationsStage::NewsType);
    record.textTitle = Translate("notifications_information");
    record.tableName = table;
    record.row = row;
    game.ui.notifications.CreateNotification(record);
}

// The handler keeps the two pointers and not copies of the text, so they must outlive the event,
// as string literals do. An amount of 500 puts " $500" after the translated text.
void NotifyOfContracts(Corvane& game, Event<std::int64_t>& ended, const char* key, const char* type) {
    ended += [&game, key, type](std::int64_t amount) {
        NotificationStruct record = DatedToday(game.Company(), type);
        record.description = Translate(key) + " $" + std::to_string(amount);
        game.ui.notifications.CreateNotification(record);
    };
}

} // namespace

// Linking needs no company, but the handlers read its date, so the events may be raised only once
// one is loaded.
void LinkNotifications(Corvane& game) {
    ui::ContractsStage& contracts = game.ui.contracts;
    game.ui.game.newsProperties.ShowNewsEvent += std::bind_front(NotifyOfNews, std::ref(game));
    NotifyOfContracts(game, contracts.ContractFailedEvent, "notifications_contract_failed",
                      NotificationsStage::CrossType);
    NotifyOfContracts(game, contracts.ContractFulfilledEvent, "notifications_contract_fulfilled",
                      NotificationsStage::CheckType);
}

void LinkNotificationsAfterLoad(Corvane& game) {
    NotificationsStage& stage = game.ui.notifications;
    logic::Profile& company = game.Company();
    game.ui.settings.OnLanguageChangeEvent.Add(stage, &NotificationsStage::ChangeLanguage);
    // New and deleted cards are passed on to the company's own records, so that the list which is
    // saved follows the screen.
    stage.CreateNewNotificationEvent.Add(company.notifications, &Notifications::AddNotification);
    // The day comes from the event, while the month and year are read from the company when it
    // fires.
    game.logic.gameTime.OnDayEndedEvent +=
        [&](int day) { stage.CheckDate(day, company.CurrentMonth(), company.CurrentYear()); };
    stage.DeleteNotificationEvent.Add(company.notifications, &Notifications::DeleteNotificationStruct);
    // The cards are rebuilt from the records that the company has kept.
    stage.SetupNotifications(company.notifications.notificationStructs);
}

} // namespace corvane
