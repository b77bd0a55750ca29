import QtQuick
import Corvane

// A node whose items are made when it is first shown: from its one child, or from the file `source`.
Bound {
    id: page

    default property alias content: loader.sourceComponent
    property alias source: loader.source

    onShownChanged: if (shown) loader.active = true

    Loader {
        id: loader
        anchors.fill: parent
        active: false
    }
}
