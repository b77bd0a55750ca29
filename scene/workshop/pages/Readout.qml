import QtQuick
import QtQuick.Layouts
import "../../controls"

// A sum of money, or of another `kind`, under its caption.
Panel {
    property alias key: caption.key
    property alias bind: amount.bind
    property alias kind: amount.kind
    property alias size: amount.size
    property alias ink: amount.color

    Layout.fillWidth: true
    Layout.preferredWidth: 100
    implicitHeight: 58
    radius: Theme.controlRadius
    color: Theme.well

    Caption { id: caption; x: 8; y: parent.height / 2 - height - 3; width: parent.width - 16; align: Text.AlignHCenter }
    Amount { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height / 2; size: Theme.titleSize }
}
