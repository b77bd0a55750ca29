import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

Pressable {
    id: tab

    readonly property bool holdsText: true
    readonly property color ink: selected ? Theme.text : Theme.secondary

    Layout.fillWidth: true
    Layout.fillHeight: true

    BoundText { id: icon; bind: "icon"; when: false }
    BoundText { id: caption; bind: "caption"; when: false }

    // A press fades in and out, but the chosen tab changes at once.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius - 4
        color: Theme.accentDeep
        opacity: tab.down && !tab.selected ? 0.4 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.motion / 2 } }
    }
    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        radius: Theme.radius - 4
        color: Theme.accentDeep
        opacity: tab.selected ? 1 : 0
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 8; rightMargin: 6 }
        spacing: 5

        Icon { name: icon.text; size: 18; color: tab.ink }
        Label { key: caption.text; Layout.fillWidth: true; weight: Font.DemiBold; color: tab.ink }
        AffordableBadge {}
    }
}
