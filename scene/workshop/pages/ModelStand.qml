import QtQuick
import "../../controls"

// The light behind the live models, which are its children, and the hint that they can be turned.
Item {
    anchors.fill: parent

    Flag { id: arrow; bind: "arrow" }
    Glow { visible: arrow.shown; anchors { fill: parent; margins: -10 } }
    Icon { visible: arrow.shown; z: 1; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } name: "360"; size: 22; color: Theme.secondary }
}
