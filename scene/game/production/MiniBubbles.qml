import QtQuick
import Corvane
import "../../controls"

// The points that rise from the desks. Lay it exactly over the office picture.
BoundList {
    id: bubbles

    Repeater {
        model: bubbles.rows

        Bound {
            id: bubble

            required node
            required property int index
            readonly property var kind: Theme.kinds[nodeName] ?? Theme.kinds.design
            // Each leans its own way, so that those of one desk do not hide each other.
            readonly property real lean: 15 * Math.sin(index * 2.4)

            x: offset.x * bubbles.width - width / 2 + lean * Math.sqrt(2 * lift.value)
            y: offset.y * bubbles.height - height / 2 - 24 * lift.value
            width: 18
            height: 18

            BoundBar { id: lift; bind: "lift" }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: bubble.kind.color
                border { width: 1; color: Theme.background }
            }
            Icon { anchors.centerIn: parent; name: bubble.kind.icon; size: 12; color: Theme.background }
        }
    }
}
