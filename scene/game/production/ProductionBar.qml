import QtQuick
import "../../controls"

// The project in work: its name, its percentage and a bar.
Pressable {
    implicitWidth: 176
    implicitHeight: 32

    Panel {
        anchors.fill: parent
        radius: height / 2

        Label {
            bind: "name"
            anchors { left: bar.left; right: percent.left; rightMargin: 6 }
            y: 3
            weight: Font.DemiBold
            mayElide: true
        }
        Caption { id: percent; bind: "percent"; anchors.right: bar.right; y: 3 }
        ProgressBar {
            id: bar
            bind: "bar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14; bottomMargin: 7 }
            height: 5
        }
    }
}
