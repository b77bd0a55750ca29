import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"

// A finished device's design or technology points, and how they differ from the previous model's.
Bound {
    id: tile

    property string kind
    property alias key: caption.key

    component Difference: RowLayout {
        property alias bind: figure.bind
        property alias icon: arrow.name
        property alias color: figure.color

        visible: figure.shown
        spacing: 1

        Icon { id: arrow; visible: Number(figure.text) !== 0; size: 14; color: figure.color }
        Figure { id: figure }
    }

    bind: kind
    implicitHeight: 62

    Panel { anchors.fill: parent; color: Theme.well; radius: Theme.controlRadius }

    ColumnLayout {
        anchors { fill: parent; margins: 10; topMargin: 7; bottomMargin: 5 }
        spacing: 0

        RowLayout {
            spacing: 5

            Icon { name: Theme.kinds[tile.kind].icon; color: Theme.kinds[tile.kind].color; size: 16 }
            Caption { id: caption; Layout.fillWidth: true }
        }
        RowLayout {
            Figure { bind: "points"; Layout.fillWidth: true; size: 22 }
            Difference { bind: "breakout"; icon: "arrow_upward"; color: Theme.goodText }
            Difference { bind: "backlog"; icon: "arrow_downward"; color: Theme.badText }
        }
    }
}
