import QtQuick
import "../pages"

// A `ParameterPage` whose rows spread over the height that there is: in one column if they all fit.
ParameterPage {
    readonly property real room: height - 4 - count * 30

    roomy: rowCount * 42 <= room
    rowHeight: Math.floor(Math.max(40, Math.min(room / Math.max(lineCount, 1), 76)))
}
