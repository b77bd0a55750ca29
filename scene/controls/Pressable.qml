import QtQuick
import Corvane

// Anything that can be pressed. It answers over a finger's size however small it is drawn, and its
// children dip while it is held.
BoundButton {
    id: pressable

    default property alias content: face.data
    readonly property bool down: area.pressed && area.containsMouse && interactable

    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(parent.width, Theme.touch)
        height: Math.max(parent.height, Theme.touch)
        onClicked: {
            pressable.press();
            forceActiveFocus();
        }
    }

    Item {
        id: face
        anchors.fill: parent
        scale: pressable.down ? 1 - Math.min(0.08, 6 / Math.max(width, height)) : 1

        Behavior on scale { NumberAnimation { duration: 70; easing.type: Easing.OutQuad } }
    }
}
