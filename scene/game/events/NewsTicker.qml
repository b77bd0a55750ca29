import QtQuick
import Corvane
import "../../controls"

// A line of news that stands still for a moment and then scrolls past.
Bound {
    // `NewsProperties::lineWidth`.
    readonly property real lineWidth: 680

    implicitHeight: 28

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.panel; border { width: 1; color: Theme.raised } }

    Rectangle {
        id: badge
        width: 36
        height: parent.height
        radius: height / 2
        color: Theme.accentDeep

        Icon { anchors.centerIn: parent; name: "article"; size: 16 }
    }

    Item {
        anchors { fill: parent; leftMargin: badge.width + Theme.gap; rightMargin: Theme.margin }
        clip: true

        Bound {
            id: row
            bind: "row"
            x: offset.x
            height: parent.height

            Repeater {
                model: 2

                Label { required property int index; bind: "line"; x: index * lineWidth; width: lineWidth - 20; height: row.height }
            }
        }
    }
}
