import QtQuick
import QtQuick.Layouts
import "../controls"

// A link out of the game, with the reward for the first visit or the mark that it has been paid.
Pressable {
    id: link

    property alias tint: badge.tint
    property alias icon: badge.icon
    property alias key: caption.key

    Layout.fillWidth: true
    Layout.fillHeight: true

    Flag { id: claimed; bind: "claimed" }

    Panel {
        anchors.fill: parent
        radius: Theme.controlRadius
        color: Qt.lighter(claimed.shown ? Theme.well : Theme.raised, link.down ? 1.2 : 1)

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: 10 }
            spacing: Theme.gap

            IconBadge { id: badge; size: Math.min(44, link.height - 16) }
            Figure { id: caption; Layout.fillWidth: true; size: 13; lines: 2 }
            Column {
                visible: !claimed.shown
                spacing: 2

                Amount { bind: "../money"; size: Theme.labelSize }
                Amount { bind: "../research"; kind: "research"; size: Theme.labelSize }
            }
            Icon { visible: claimed.shown; name: "check_circle"; size: 15; color: Theme.goodText }
            Label { key: "shop_claimed"; when: claimed.shown; Layout.leftMargin: -4; weight: Font.DemiBold; color: Theme.goodText }
        }
    }
}
