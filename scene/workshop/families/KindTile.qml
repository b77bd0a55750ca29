import QtQuick
import QtQuick.Layouts
import "../../controls"

// A laptop's purpose or a headset's form factor on the picker.
Pressable {
    id: tile

    required property var kind
    readonly property color tint: interactable ? kind.color : Theme.disabled

    Layout.fillWidth: true
    Layout.fillHeight: true

    Panel { anchors.fill: parent; color: tile.down ? Theme.raised : tile.interactable ? Theme.panel : Theme.well }

    RowLayout {
        anchors { fill: parent; margins: 18 }
        spacing: 18

        Rectangle {
            implicitWidth: Math.min(tile.height - 48, 120)
            implicitHeight: implicitWidth
            radius: width / 2
            color: Qt.alpha(tile.tint, 0.16)

            Icon { anchors.centerIn: parent; name: tile.kind.icon; size: Math.round(parent.width * 0.55); color: tile.tint }
        }

        ColumnLayout {
            spacing: 6

            Title { key: tile.kind.key; color: tile.interactable ? Theme.text : Theme.disabled; Layout.fillWidth: true }
            Caption { key: tile.kind.hintKey; size: 13; lines: 3; Layout.fillWidth: true }

            RowLayout {
                visible: !tile.interactable
                spacing: 4

                Icon { name: "lock"; size: 14; color: Theme.warning }
                Label { key: "creation_locked_hint"; color: Theme.warning; lines: 2; Layout.fillWidth: true }
            }
        }
    }
}
