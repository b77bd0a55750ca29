import QtQuick
import "../../controls"

// A button that is a disc of colour: ticked when chosen, dim while locked.
Pressable {
    id: disc

    property color color
    property bool locked
    readonly property color ink: color.hslLightness > 0.55 ? Theme.background : Theme.text

    width: 44
    height: width

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border { width: 2; color: disc.selected ? Theme.text : Theme.raised }
    }
    Rectangle {
        anchors { fill: parent; margins: Math.round(disc.width / 9) }
        radius: width / 2
        color: disc.color
        border { width: 1; color: Qt.alpha(Theme.text, 0.25) }
        opacity: disc.locked ? 0.35 : 1
    }
    Icon {
        anchors.centerIn: parent
        name: disc.locked ? "lock" : disc.selected ? "check" : ""
        size: disc.locked ? 14 : 20
        color: disc.locked ? Theme.text : disc.ink
    }
}
