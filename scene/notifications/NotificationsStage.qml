import QtQuick
import QtQuick.Layouts
import "../controls"

StageFrame {
    titleKey: "game_notifications"

    RowLayout {
        anchors.fill: parent
        visible: !empty.shown
        spacing: Theme.gap

        Panel {
            Layout.fillHeight: true
            implicitWidth: 190

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Picture { sprite: "illustrations/campaign.svg"; width: parent.width; height: 130 }
                Caption { key: "notifications_hint"; width: parent.width; align: Text.AlignHCenter; lines: 0 }
            }
        }
        Outline {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CardList {
                bind: "cards"
                anchors { fill: parent; margins: Theme.gap }
                delegate: NotificationCard { required node; width: ListView.view.width }
            }
        }
    }

    EmptyState {
        id: empty
        bind: "empty"
        sprite: "illustrations/empty.svg"
        titleKey: "notifications_empty"
        messageKey: "notifications_hint"
    }
}
