import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The notices of gains and losses, which rise from the foot of the column to their slots.
BoundList {
    id: stack

    // The slots are 40 apart; drawn closer, more of them fit.
    readonly property real squeeze: 0.8

    Repeater {
        model: stack.rows

        Bound {
            id: bubble
            required node
            y: -offset.y * stack.squeeze
            width: Math.max(stack.width, row.implicitWidth + 18)
            height: 28
            when: y + height <= stack.height

            Flag { id: followers; bind: "followers" }

            Panel {
                anchors.fill: parent
                radius: height / 2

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
