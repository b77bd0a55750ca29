import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"
import "../view3d"

// One device of any family: its picture, where it stands, its figures and the button that updates it.
Bound {
    id: card

    component Total: Column {
        id: total

        property alias key: caption.key
        property alias bind: figure.bind
        property alias color: figure.color

        Layout.fillWidth: true
        Layout.preferredWidth: 1

        Caption { id: caption; width: total.width; size: Theme.smallSize }
        Figure { id: figure; width: total.width }
    }

    implicitWidth: 390
    implicitHeight: 138

    Panel { anchors.fill: parent }

    Rectangle {
        id: well
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 6 }
        width: Math.min(height * 1.25, card.width * 0.35)
        radius: Theme.controlRadius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backgroundLight }
            GradientStop { position: 1; color: Qt.lighter(Theme.raised, 1.15) }
        }

        Icon { visible: !picture.ready; anchors.centerIn: parent; name: "devices"; size: 44; color: Theme.raised }
        ModelPicture { id: picture; bind: "model"; anchors.fill: parent }
    }

    ColumnLayout {
        anchors { left: well.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 10 }
        spacing: 0

        RowLayout {
            spacing: Theme.gap

            Figure { bind: "name"; size: 15; mayElide: true; Layout.fillWidth: true }
            Amount { bind: "ranking"; kind: "rating" }
        }
        Caption { bind: "status"; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        RowLayout {
            spacing: 4

            Total { key: "devices_earned"; bind: "earned"; color: Theme.goodText }
            Total { key: "devices_sold"; bind: "sold" }
            Total { key: "devices_spent"; bind: "spent"; color: Theme.badText }
        }
        Item { Layout.fillHeight: true }
        Button {
            bind: "update"
            tone: Button.Primary
            icon: blocked.shown ? "lock" : "autorenew"
            iconBind: "../updateIcon"
            iconSize: 16
            textBind: "../updateLabel"
            Layout.fillWidth: true
            Layout.preferredHeight: 32
        }
    }

    Flag { id: blocked; bind: "blocked" }
}
