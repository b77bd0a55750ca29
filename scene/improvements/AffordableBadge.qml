import QtQuick
import Corvane
import "../controls"

// How many improvements behind a card or a tab can be bought right now.
Bound {
    bind: "affordable"
    implicitWidth: count.x + count.width + 6
    implicitHeight: 18

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.goodText }
    Icon { x: 3; anchors.verticalCenter: parent.verticalCenter; name: "arrow_upward"; size: 12; color: Theme.background }
    Figure { id: count; bind: "../affordable"; x: 15; anchors.verticalCenter: parent.verticalCenter; size: Theme.smallSize; color: Theme.background }
}
