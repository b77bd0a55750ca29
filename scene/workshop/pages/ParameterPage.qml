import QtQuick
import Corvane
import "../../controls"

// Draws a `ParameterPage`: its sections one under another, made when the page is first shown.
BoundList {
    id: page

    property bool roomy: false
    property real rowHeight: roomy ? 48 : 42
    readonly property int rowCount: total("rowCount")
    readonly property int lineCount: total("lineCount")

    function total(name: string): int {
        return Array.from(sections.parent.children).reduce((sum, section) => sum + (section[name] ?? 0), 0);
    }

    anchors.fill: parent
    onShownChanged: if (shown) sections.model = rows

    Scroller {
        anchors.fill: parent
        spacing: 2

        Repeater {
            id: sections

            ParameterSection { required node; roomy: page.roomy; rowHeight: page.rowHeight }
        }
    }
}
