import QtQuick
import QtQuick.Layouts
import "../controls"

// The panel beside a page's cards: its children in a column, and below them how full the office is.
Panel {
    default property alias content: column.data

    width: 200
    height: parent.height

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: 6

        ColumnLayout { id: column; Layout.fillHeight: true; Layout.bottomMargin: 4; spacing: 6 }
        RowLayout {
            Icon { name: "chair_alt"; size: 16; color: Theme.followers }
            Caption { key: "workers_desks"; Layout.fillWidth: true }
            Figure { bind: "../headcount" }
        }
        ProgressBar { bind: "../occupancy"; Layout.fillWidth: true; color: value < 1 ? Theme.followers : Theme.warning }
    }
}
