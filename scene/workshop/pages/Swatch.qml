import QtQuick
import "../../controls"

// The check box of the enclosing `ParameterRow` as a disc of colour.
Item {
    property alias color: disc.color
    property alias named: name.when

    height: named ? 76 : 52

    Flag { id: blocking; bind: "control/blocking" }
    ColorDisc { id: disc; bind: "control/button"; x: (parent.width - width) / 2; y: 26 - height / 2; locked: blocking.shown }
    Caption { id: name; bind: "caption"; y: 52; width: parent.width; align: Text.AlignHCenter }
}
