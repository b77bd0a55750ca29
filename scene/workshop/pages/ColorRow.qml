import QtQuick
import Corvane
import "../../controls"

// Draws a `SwitchParameters` as a row of discs, each in the colour of its option's caption.
BoundList {
    id: colors

    width: discs.width
    height: discs.height

    Row {
        id: discs
        spacing: 4

        Repeater {
            model: colors.rows

            ColorDisc {
                required node
                width: Theme.touch - discs.spacing
                color: caption.ink
                locked: !interactable

                BoundText { id: caption; bind: "caption"; when: false }
            }
        }
    }
}
