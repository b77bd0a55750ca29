import QtQuick
import Corvane
import "../controls"

// A still picture of a `Model3D`, taken when it first comes into view and again when the model changes.
BoundModel {
    id: picture

    // Rounded up, so that a resize does not take a picture for every pixel.
    readonly property size pixels: Qt.size(Math.ceil(width * Theme.pixelsPerUnit / 8) * 8,
                                           Math.ceil(height * Theme.pixelsPerUnit / 8) * 8)
    readonly property bool ready: image.status === Image.Ready
    property alias photo: image.source
    property bool outdated: false

    function outdate() {
        outdated = true;
        Qt.callLater(ask);
    }

    function inView(): bool {
        const place = mapToItem(null, 0, 0, width, height);
        return visible && width > 0 && height > 0 && place.right > 0 && place.bottom > 0
            && place.left < Window.width && place.top < Window.height;
    }

    function ask() {
        if (outdated && inView()) {
            outdated = false;
            Photographer.request(picture, Window.contentItem);
        }
    }

    still: true
    onLookChanged: outdate()
    onPixelsChanged: outdate()

    // Scrolling tells an item nothing, so one that is waiting looks again with every frame.
    Connections {
        target: picture.Window.window
        enabled: picture.outdated && picture.visible

        function onAfterAnimating() { Qt.callLater(picture.ask); }
    }

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
}
