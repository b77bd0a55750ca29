import QtQuick

// Holds the office picture at its centre, the larger the squarer the window is.
Item {
    id: scaler

    default property alias content: target.data
    readonly property real wideAspect: 2.3611112
    readonly property real squareAspect: 1.4316547
    readonly property real minScale: 1
    readonly property real maxScale: 1.7
    readonly property real squareness: (parent.width / parent.height - wideAspect) / (squareAspect - wideAspect)
    readonly property real zoom: minScale + Math.max(0, Math.min(1, squareness)) * (maxScale - minScale)

    // Sized rather than scaled, so that the picture stays sharp.
    Item {
        id: target
        anchors.centerIn: parent
        width: 1.5 * height
        height: 232 * scaler.zoom
    }
}
