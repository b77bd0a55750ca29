import QtQuick
import QtQuick.Layouts
import "../controls"
import "../view3d"

// The device in its light, on a podium if it has one, above its name and price.
Item {
    id: stage

    // A tall window leaves room above and below, since the podium cannot grow wider.
    readonly property real spare: Math.max(0, height - 360) / 2

    Glow { anchors { fill: parent; margins: -10 } }
    Picture {
        id: podium
        bind: "podium"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: label.top }
        width: 350
        height: 105
    }
    ModelPicture {
        bind: "device/model"
        anchors { fill: parent; topMargin: stage.spare; bottomMargin: stage.spare + label.height + (podium.shown ? 48 : 0) }
    }
    RowLayout {
        id: label
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: stage.spare }
        height: 32
        spacing: Theme.margin

        Title { bind: "name"; Layout.maximumWidth: 230; mayElide: true }
        AmountPill { bind: "price" }
    }
}
