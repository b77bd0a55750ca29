import QtQuick
import Corvane
import "../../controls"

// Draws a `ParameterPage`: its sections one under another, made when the page is first shown.
BoundList {
    id: page

    property bool roomy: false

    anchors.fill: parent
    onShownChanged: if (shown) sections.model = rows

    Scroller {
        anchors.fill: parent
        spacing: 2

        Repeater {
            id: sections

            ParameterSection { required node; roomy: page.roomy }
        }
    }
}
