import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The notices of gains and losses in their nine slots, 40 apart, into which they rise from below.
BoundList {
    id: stack

    readonly property real bubbleHeight: 28

    implicitHeight: 8 * 40 + bubbleHeight

    Repeater {
        model: stack.rows

        Bound {
            id: bubble
            required node
            y: -offset.y
            width: Math.max(stack.width, row.implicitWidth + 18)
            height: stack.bubbleHeight
            // One that is still rising comes into view at the foot of the slots.
            when: y + height <= stack.height

            Flag { id: followers; bind: "followers" }

            // Raised and outlined, as it stands in front of the sales cards.
            Panel {
                anchors.fill: parent
                radius: height / 2
                color: Theme.raised
                border { width: 1; color: Theme.background }

                RowLayout {
                    id: row
                    anchors { fill: parent; leftMargin: 7; rightMargin: 10 }
                    spacing: 4

                    Icon {
                        readonly property var kind: Theme.kinds[followers.shown ? "followers" : "money"]

                        name: kind.icon
                        color: kind.color
                        size: 15
                    }
                    Caption { bind: "title"; when: !followers.shown; Layout.fillWidth: true; size: Theme.smallSize }
                    Caption { key: "common_followers"; when: followers.shown; Layout.fillWidth: true; size: Theme.smallSize }
                    Figure { bind: "gain"; size: Theme.labelSize; color: Theme.goodText }
                    Figure { bind: "loss"; size: Theme.labelSize; color: Theme.badText }
                }
            }
        }
    }
}
