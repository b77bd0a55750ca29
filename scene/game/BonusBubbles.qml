import QtQuick
import Corvane
import "../controls"

// The grid of eight by five places at which a bonus can pop up.
BoundList {
    id: field

    readonly property real cell: 48

    width: 8 * cell
    height: 5 * cell

    component Bubble: Pressable {
        id: bubble

        readonly property var kind: Theme.kinds[bind]

        anchors { fill: parent; margins: 3 }

        Rectangle { anchors { fill: parent; margins: -4 } radius: width / 2; color: bubble.kind.color; opacity: 0.3 }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border { width: 2; color: Theme.text }
            gradient: Gradient {
                GradientStop { position: 0; color: bubble.kind.color }
                GradientStop { position: 1; color: Qt.darker(bubble.kind.color, 1.6) }
            }
        }
        Icon { anchors.centerIn: parent; name: bubble.bind === "money" ? "attach_money" : bubble.kind.icon; size: 26 }
    }

    Repeater {
        model: field.rows

        Bound {
            required node
            x: offset.x
            y: -offset.y
            width: field.cell
            height: field.cell

            Bubble { bind: "money" }
            Bubble { bind: "research" }

            Figure {
                bind: "amount"
                x: offset.x - width / 2
                y: -offset.y - height / 2
                size: Theme.titleSize
                color: Theme.goodText

                Panel { z: -1; anchors { fill: parent; margins: -3; leftMargin: -9; rightMargin: -9 } color: Theme.scrim }
            }
        }
    }
}
