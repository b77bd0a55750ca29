import QtQuick
import Corvane

// Like `CardList`, in as many columns as fit. The delegate is `cardWidth` by `cardHeight`.
BoundList {
    id: grid

    property alias delegate: view.delegate
    property real minimumCardWidth: 240
    property real cardHeight: 100
    property real spacing: Theme.gap
    readonly property int columns: Math.max(1, Math.floor((width + spacing) / (minimumCardWidth + spacing)))
    readonly property real cardWidth: view.cellWidth - spacing

    onShownChanged: if (shown) view.positionViewAtBeginning()

    GridView {
        id: view
        anchors { fill: parent; rightMargin: -grid.spacing }
        model: grid.rows
        cellWidth: Math.floor(width / grid.columns * 100) / 100
        cellHeight: grid.cardHeight + grid.spacing
        clip: true
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
    }

    ScrollHint { view: view; x: grid.width + 3 }
}
