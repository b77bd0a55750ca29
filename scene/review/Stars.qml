import QtQuick
import Corvane
import "../controls"

// Draws a `Number` from 0 to 10 as that many stars, the last of them in part.
BoundBar {
    id: stars

    property real size: 14

    component TenStars: Row {
        id: row

        property real size
        property color color

        Repeater {
            model: 10

            Icon { name: "star"; size: row.size; color: row.color }
        }
    }

    implicitWidth: 10 * size
    implicitHeight: size

    TenStars { size: stars.size; color: Theme.raised }

    Item {
        width: stars.value * stars.size
        height: stars.size
        clip: true

        TenStars { size: stars.size; color: Theme.warning }
    }
}
