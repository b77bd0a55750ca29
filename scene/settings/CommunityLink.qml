import QtQuick
import QtQuick.Layouts
import "../controls"

// A tile that leads out of the game. Once visited, it is faded and ticked.
Pressable {
    id: link

    property alias tint: badge.tint
    property alias icon: badge.icon
    property alias key: caption.key

    Layout.fillWidth: true
    Layout.fillHeight: true

    Panel { anchors.fill: parent; radius: Theme.controlRadius; color: Qt.lighter(Theme.raised, link.down ? 1.2 : 1) }
    Icon { anchors { right: parent.right; top: parent.top; margins: 7 } name: link.interactable ? "open_in_new" : "check"; size: 13; color: Theme.secondary }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }
        spacing: 10

        IconBadge { id: badge }
        Figure { id: caption; Layout.fillWidth: true; size: 13; lines: 2 }
    }
}
