import QtQuick
import Corvane
import "../../controls"

// The arrow that says whether a row's choice is better or worse than the last release's.
BoundList {
    id: marks

    bind: "marks"
    width: count * height
    height: 14

    Repeater {
        model: marks.rows

        Bound {
            id: mark

            required node
            readonly property bool up: nodeName.startsWith("IconUp")

            Icon { name: mark.up ? "arrow_upward" : "arrow_downward"; size: 14; color: mark.up ? Theme.good : Theme.bad }
        }
    }
}
