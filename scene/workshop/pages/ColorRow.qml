import QtQuick
import Corvane
import "../../controls"

// Draws a `SwitchParameters` as a row of discs, each in the colour of its option's caption.
BoundList {
    id: colors

    height: discs.height

    Row {
        id: discs
        anchors.right: parent.right
        spacing: Math.min(12, (colors.width - colors.count * Theme.controlHeight) / (colors.count - 1))

        Repeater {
            model: colors.rows

            ColorDisc {
                required node
                width: Theme.controlHeight
                color: caption.ink
                locked: !interactable

                BoundText { id: caption; bind: "caption"; when: false }
            }
        }
    }
}
