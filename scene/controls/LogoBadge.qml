import QtQuick

// The picture "logo" of the enclosing node on a rounded tile.
Rectangle {
    property real size: 56

    implicitWidth: size
    implicitHeight: size
    radius: 0.26 * size
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.accent }
        GradientStop { position: 1; color: Theme.raised }
    }

    Picture { bind: "logo"; anchors { fill: parent; margins: 0.15 * parent.size } }
}
