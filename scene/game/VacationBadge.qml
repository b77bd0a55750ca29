import QtQuick
import Corvane
import "../controls"

// A parasol in a ring of dots, which light up anticlockwise from the top as the days of a vacation pass.
Rectangle {
    id: badge

    readonly property int dots: 42

    radius: width / 2
    color: Theme.text

    BoundBar { id: ring; bind: "ring" }
    Icon { anchors.centerIn: parent; name: "beach_access"; size: Math.round(badge.width * 0.52); color: Theme.accentDeep }

    // The dots overlap, and so read as one band.
    Repeater {
        model: badge.dots

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / badge.dots
            readonly property bool lit: index < Math.round(ring.value * badge.dots)

            x: (badge.width - width) / 2 * (1 - Math.sin(angle))
            y: (badge.height - height) / 2 * (1 - Math.cos(angle))
            z: lit ? 1 : 0
            width: badge.width * 0.16
            height: width
            radius: width / 2
            color: lit ? Theme.warning : Theme.secondary
        }
    }
}
