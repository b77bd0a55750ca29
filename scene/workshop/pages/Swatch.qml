import QtQuick
import "../../controls"

// The check box of the enclosing `ParameterRow` as a disc of colour.
Item {
    property alias color: disc.color

    height: 52

    Flag { id: blocking; bind: "control/blocking" }
    ColorDisc { id: disc; bind: "control/button"; anchors.centerIn: parent; locked: blocking.shown }
}
