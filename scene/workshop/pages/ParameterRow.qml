import QtQuick
import Corvane
import "../../controls"

// Draws a `ParameterRow`. A list or a toggle takes half a line, swatches share one, and the rest take a
// whole one: options under their caption, a choice or a palette beside it.
Bound {
    id: row

    property real lineWidth
    property real lineHeight
    property int siblings
    property bool roomy
    readonly property bool isOptions: kind.text === "options"
    readonly property bool isSwatch: kind.text === "swatch"
    readonly property bool isWide: isOptions || kind.text === "choice" || kind.text === "palette"
    // Half the gap between the two columns.
    readonly property real gutter: isWide || isSwatch || roomy ? 0 : 9
    readonly property bool inSecondColumn: x > 1
    readonly property int swatchesInLine: Math.max(1, roomy ? Math.ceil(siblings / 2) : siblings)

    width: Math.floor(lineWidth / (isSwatch ? swatchesInLine : isWide || roomy ? 1 : 2))
    height: isOptions ? caption.height + control.height + 4 : isSwatch ? control.height : lineHeight

    BoundText { id: kind; bind: "kind"; when: false }
    BoundText { id: icon; bind: "icon"; when: false }

    Item {
        id: caption
        visible: !row.isSwatch
        x: row.inSecondColumn ? row.gutter : 0
        width: row.isOptions ? row.width : control.x - x - 4
        height: row.isOptions ? 30 : row.lineHeight

        Icon { anchors.verticalCenter: parent.verticalCenter; name: icon.text; size: 16; color: Theme.secondary }
        Label { bind: "caption"; anchors { fill: parent; leftMargin: 22; rightMargin: marks.width } lines: 2 }
        ComparisonMarks { id: marks; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }

    Loader {
        id: control
        x: row.width - width - (row.inSecondColumn ? 0 : row.gutter)
        y: row.isOptions ? caption.height : (row.height - height) / 2
        sourceComponent: ({ list, toggle, options, choice, palette: colors, swatch })[kind.text] ?? null
    }

    Component { id: list; Carousel { bind: "control"; width: row.roomy ? row.width / 2 : 116 } }
    Component { id: toggle; Toggle { bind: "control" } }
    Component { id: options; OptionGroup { bind: "control"; width: row.width; columns: Math.max(1, count > 6 ? 4 : row.roomy ? 3 : count) } }
    Component { id: choice; OptionGroup { bind: "control"; width: row.width - 116; columns: Math.max(1, count) } }
    Component { id: colors; ColorRow { bind: "control"; width: row.width - 116 } }
    Component { id: swatch; Swatch { width: row.width; color: icon.ink; named: row.roomy } }
}
