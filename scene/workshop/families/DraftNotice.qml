import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"

// Says that the naming page leads to a saved draft, and offers to drop it or to go straight to its production.
Bound {
    implicitHeight: 48

    Panel { anchors.fill: parent; radius: Theme.controlRadius; color: Theme.well }

    RowLayout {
        anchors { fill: parent; margins: 6; leftMargin: 10 }
        spacing: 6

        Icon { name: "edit_note"; color: Theme.warning }
        Label { key: "creation_draft"; lines: 2; Layout.fillWidth: true }
        IconButton { bind: "discard"; icon: "delete" }
        IconButton { bind: "produce"; icon: "factory" }
    }
}
