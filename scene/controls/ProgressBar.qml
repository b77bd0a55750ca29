import QtQuick
import Corvane

// Draws a `Bar` from 0 to 1.
BoundBar {
    id: bar

    property alias trackColor: track.color

    implicitWidth: 100
    implicitHeight: 6
    color: Theme.followers

    Rectangle { id: track; anchors.fill: parent; radius: height / 2; color: Theme.raised }

    Rectangle {
        visible: bar.value > 0
        width: Math.max(height, Math.min(bar.value, 1) * parent.width)
        height: parent.height
        radius: height / 2
        color: bar.ink
    }
}
