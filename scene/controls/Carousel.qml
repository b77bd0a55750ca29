import QtQuick
import Corvane

// Draws a `TextParameter`: a value between two arrows, and a lock where the opened values end.
Bound {
    readonly property bool holdsText: true

    implicitWidth: 124
    implicitHeight: Theme.controlHeight

    Flag { id: nextLocked; bind: "nextLocked" }

    Rectangle { anchors.fill: parent; radius: Theme.controlRadius; color: Theme.well }

    Label {
        bind: "value"
        anchors { fill: parent; leftMargin: 25; rightMargin: 25 }
        lines: 2
        align: Text.AlignHCenter
        weight: Font.Bold
    }
    Arrow { bind: "previous"; height: parent.height; icon: "chevron_left" }
    Arrow {
        bind: "next"
        anchors.right: parent.right
        height: parent.height
        icon: nextLocked.shown ? "lock" : "chevron_right"
        iconSize: nextLocked.shown ? 14 : 20
    }

    Bound {
        bind: "blocked"
        anchors.fill: parent

        Icon { anchors.centerIn: parent; name: "lock"; size: 16; color: Theme.disabled }
    }
}
