import QtQuick
import Corvane

// The active children of a node, one under another, with items for the visible ones only. It opens at its
// top. The delegate declares `required node` and takes its width from `ListView.view`.
BoundList {
    id: list

    property alias delegate: view.delegate
    property alias spacing: view.spacing
    property alias orientation: view.orientation

    // From 0 at the top to 1 at the bottom, for rows of equal height.
    function scrollTo(share: real) {
        view.forceLayout();
        view.positionViewAtBeginning();
        view.contentY = view.originY + share * Math.max(0, view.contentHeight - view.height);
    }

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
