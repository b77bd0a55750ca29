import QtQuick
import Corvane

// Draws a `SwitchParameters` as a grid of options.
BoundList {
    id: group

    property int columns: 3

    implicitWidth: 220
    implicitHeight: Math.ceil(count / columns) * (Theme.controlHeight + grid.spacing) - grid.spacing

    Grid {
        id: grid
        columns: group.columns
        spacing: 4

        Repeater {
            model: group.rows

            Button {
                required node
                width: (group.width + grid.spacing) / group.columns - grid.spacing
                textBind: "caption"
                size: Theme.labelSize
                lines: 2
                padding: 3

                Flag { id: blocking; bind: "blocking" }
                // In the corner, so that the caption keeps the whole width.
                Icon {
                    visible: blocking.shown
                    anchors { right: parent.right; bottom: parent.bottom; margins: 3 }
                    name: "lock"
                    size: 10
                    color: Theme.disabled
                }
            }
        }
    }
}
