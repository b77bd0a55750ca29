import QtQuick
import Corvane
import "../../controls"

// The check box of the enclosing `ParameterRow` as a disc of colour: ticked when chosen, dim while locked.
Item {
    id: swatch

    property color color
    readonly property color ink: color.hslLightness > 0.55 ? Theme.background : Theme.text

    height: 52

    Flag { id: blocking; bind: "control/blocking" }

    Pressable {
        id: button
        bind: "control/button"
        anchors.centerIn: parent
        width: 44
        height: 44

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border { width: 2; color: button.selected ? Theme.text : Theme.raised }
        }
        Rectangle {
            anchors { fill: parent; margins: 5 }
            radius: width / 2
            color: swatch.color
            opacity: blocking.shown ? 0.35 : 1
        }
        Icon {
            anchors.centerIn: parent
            name: blocking.shown ? "lock" : button.selected ? "check" : ""
            size: blocking.shown ? 14 : 20
            color: blocking.shown ? Theme.text : swatch.ink
        }
    }
}
