import QtQuick
import Corvane

// The active children of a node, one under another, with items for the visible ones only. It opens at its
// top. The delegate declares `required node` and takes its width from `ListView.view`.
BoundList {
    id: list

    property alias delegate: view.delegate
    property alias spacing: view.spacing
    property alias orientation: view.orientation

    onShownChanged: if (shown) view.positionViewAtBeginning()

    ListView {
        id: view
        anchors.fill: parent
        model: list.rows
        spacing: 6
        clip: true
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
    }

    ScrollHint { view: view }
}
