import QtQuick
import QtQuick.Layouts
import Corvane

// Draws a `ParameterSection`: a heading over rows in two columns.
Bound {
    id: section

    property real rowHeight: 42
    // For a short section on a tall page: one column, and swatches with their names.
    property bool roomy: false
    readonly property int rowCount: list.count
    readonly property int wideCount: Array.from(flow.children).filter(row => row.isWide).length
    readonly property int lineCount: Math.max(1, roomy ? rowCount : Math.ceil((rowCount + wideCount) / 2))

    Layout.fillWidth: true
    implicitHeight: heading.height + flow.height

    SectionHeading { id: heading; width: parent.width }

    BoundList {
        id: list
        bind: "rows"
        y: heading.height
        width: parent.width

        Flow {
            id: flow
            width: parent.width

            Repeater {
                model: list.rows

                ParameterRow {
                    required node
                    lineWidth: flow.width
                    lineHeight: section.rowHeight
                    siblings: list.count
                    roomy: section.roomy
                }
            }
        }
    }
}
