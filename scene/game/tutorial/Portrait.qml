import QtQuick
import "../../controls"

// An illustration on a lit tile. The mentor stands on the tile's lower edge.
Rectangle {
    id: tile

    property string name: "mentor-point"
    readonly property bool mentor: name.startsWith("mentor")

    radius: Theme.controlRadius
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.accentOnWhite }
        GradientStop { position: 1; color: Theme.background }
    }

    Picture {
        sprite: "illustrations/" + tile.name + ".svg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - height) / (tile.mentor ? 1 : 2)
        width: Math.min(parent.width, parent.height * 4 / 3)
        height: width * 3 / 4
    }
}
