import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"

// Draws a `KindPicker`: a tile for each of `kinds`, which are { icon, color, key, hintKey }.
StageFrame {
    id: picker

    required property var kinds

    Bound {
        bind: "kinds"
        anchors.fill: parent

        GridLayout {
            anchors.fill: parent
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: picker.kinds

                KindTile {
                    required property int index
                    required property var modelData
                    bind: String(index)
                    kind: modelData
                }
            }
        }
    }
}
