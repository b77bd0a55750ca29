import QtQuick
import "../controls"

StageFrame {
    titleKey: "game_notifications"

    CardList {
        bind: "cards"
        anchors.fill: parent
        delegate: NotificationCard { required node; width: ListView.view.width }
    }

    EmptyState {
        bind: "empty"
        sprite: "illustrations/empty.svg"
        titleKey: "notifications_empty"
        messageKey: "notifications_empty_hint"
    }
}
