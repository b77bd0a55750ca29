import QtQuick
import QtQuick.Layouts
import "../controls"

// A card that shows what an advert would grant, and starts it.
Pressable {
    id: offer

    property string sprite
    property alias kind: amount.kind
    property alias titleKey: title.key
    property alias hintKey: hint.key

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 100

    Panel {
        anchors.fill: parent

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: 4

            Figure { id: title; Layout.fillWidth: true; align: Text.AlignHCenter }
            Picture { Layout.fillWidth: true; Layout.fillHeight: true; sprite: "illustrations/" + offer.sprite + ".svg" }
            Amount { id: amount; bind: "amount"; Layout.alignment: Qt.AlignHCenter; size: 24 }
            Caption { id: hint; Layout.fillWidth: true; Layout.preferredHeight: 34; align: Text.AlignHCenter; lines: 2 }
            WatchAdMark { Layout.fillWidth: true; Layout.topMargin: 4; implicitHeight: Theme.touch }
        }
    }
}
