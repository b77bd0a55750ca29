import QtQuick
import Corvane

// A node whose items are made when it is first shown: from its one child, or from the file `source`.
Bound {
    id: page

    default property alias content: loader.sourceComponent
    property alias source: loader.source
    // Whether the items stay while the node is hidden, which costs memory and saves making them again.
    property bool kept: true

    onShownChanged: {
        if (shown || !kept)
            loader.active = shown;
        if (!shown && !kept)
            Memory.screenClosed();
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
    }
}
