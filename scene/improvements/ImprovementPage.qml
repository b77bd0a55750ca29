pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// A page's sections, made when it is first shown. Its rows grow to fill the room, and take its whole width when they are few.
BoundList {
    id: page

    readonly property real spacing: 6
    readonly property real headingHeight: count > 1 ? 22 : 0
    readonly property real lowestRow: 56
    readonly property real tallestRow: 88
    readonly property int columns: fittingHeight(2) > tallestRow * 1.15 && fittingHeight(1) >= lowestRow - 4 ? 1 : 2
    readonly property real rowHeight: columns === 1 ? Math.min(tallestRow * 1.2, fittingHeight(1))
        : Math.max(lowestRow, Math.min(tallestRow * 1.15, fittingHeight(2)))
    // The number of rows in each section.
    property var sizes: []

    function fittingHeight(columnCount: int): real {
        const lines = sizes.reduce((sum, size) => sum + Math.ceil(size / columnCount), 0);
        return lines ? Math.floor((height + spacing - count * headingHeight) / lines - spacing) : 0;
    }

    anchors.fill: parent
    onShownChanged: if (shown) sections.model = rows

    Scroller {
        anchors.fill: parent
        spacing: page.spacing

        Repeater {
            id: sections

            Bound {
                id: section

                required node
                required property int index

                Layout.fillWidth: true
                implicitHeight: page.headingHeight + grid.height

                BoundText { id: caption; bind: "caption"; when: false }
                Heading { x: 4; y: 1; width: parent.width - 8; visible: page.count > 1; key: caption.text }

                BoundList {
                    id: list
                    bind: "rows"
                    y: page.headingHeight
                    onCountChanged: page.sizes = Object.assign([], page.sizes, { [section.index]: count })

                    Grid {
                        id: grid
                        columns: page.columns
                        spacing: page.spacing

                        Repeater {
                            model: list.rows

                            ImprovementRow {
                                required node
                                width: (page.width + page.spacing) / page.columns - page.spacing
                                height: page.rowHeight
                            }
                        }
                    }
                }
            }
        }
    }
}
