import QtQuick
import Corvane

// Draws a `SpriteParameter`: a picture between two arrows.
Bound {
    implicitWidth: 180
    implicitHeight: 96

    Rectangle { anchors.fill: parent; radius: Theme.controlRadius; color: Theme.well }
    Picture { bind: "value"; anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.touch; rightMargin: Theme.touch } }
    Arrow { bind: "previous"; width: Theme.touch; height: parent.height; icon: "chevron_left"; iconSize: 26 }
    Arrow { bind: "next"; anchors.right: parent.right; width: Theme.touch; height: parent.height; icon: "chevron_right"; iconSize: 26 }
}
