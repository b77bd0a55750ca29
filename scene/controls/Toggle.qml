import QtQuick
import Corvane

// Draws a `SwitchParameter` or a `ToggleParameter` as a switch, with a lock on its knob while it is blocked.
Bound {
    implicitWidth: 42
    implicitHeight: 24

    Flag { id: blocking; bind: "blocking" }

    Pressable {
        id: button
        bind: "button"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: button.selected ? Theme.accent : Theme.well

            Behavior on color { ColorAnimation { duration: Theme.motion } }
        }

        Rectangle {
            x: button.selected ? parent.width - width - 3 : 3
            y: 3
            width: parent.height - 6
            height: width
            radius: width / 2
            color: blocking.shown ? "transparent" : button.selected ? Theme.text : Theme.disabled

            Behavior on x { NumberAnimation { duration: Theme.motion; easing.type: Easing.OutQuint } }

            Icon { visible: blocking.shown; anchors.centerIn: parent; name: "lock"; size: 14; color: Theme.disabled }
        }
    }
}
