import QtQuick
import Corvane
import "../controls"

// The date, beside a dial that fills by a quarter each week.
Bound {
    implicitWidth: 112
    implicitHeight: 32

    Panel { anchors.fill: parent; radius: height / 2 }

    BoundBar {
        id: dial
        bind: "week"
        x: 7
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20

        Repeater {
            model: 4

            Item {
                id: quarter

                required property int index

                x: 10.5
                width: 9.5
                height: 9.5
                clip: true
                transform: Rotation { origin { x: -0.5; y: 10 } angle: 90 * quarter.index }

                Rectangle {
                    x: -10.5
                    width: 20
                    height: 20
                    radius: 10
                    color: "transparent"
                    border { width: 4; color: 90 * quarter.index <= dial.value ? Theme.followers : Theme.raised }
                }
            }
        }
    }

    MonthAndYear { anchors { left: dial.right; leftMargin: 6; verticalCenter: parent.verticalCenter } }
}
