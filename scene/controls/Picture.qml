import QtQuick
import Corvane

// A picture from `bind` or `sprite`, fitted into the item and drawn at the screen's own sharpness.
// Drawing is slow, so it waits until the item is visible and the frame's layouts have given it its final size.
BoundImage {
    id: picture

    // Draws it in the background and shows it when done, for large pictures in a list.
    property alias asynchronous: image.asynchronous
    property alias mirror: image.mirror
    // Rounded up, so that a picture is not drawn anew for every pixel of a resize.
    readonly property int pixels: Math.ceil(Math.max(width, height) * Theme.pixelsPerUnit / 16) * 16
    // The driver waits for whatever is `drawing` before it takes a screenshot.
    readonly property bool drawing: visible && width > 0 && height > 0 && image.drawn !== sprite + pixels

    onDrawingChanged: if (drawing) Window.window?.update()

    Image {
        id: image

        property string drawn

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }

    Connections {
        target: picture.drawing ? picture.Window.window : null

        function onAfterAnimating() {
            // Or the old picture would be drawn once more, at the new size.
            image.source = "";
            image.sourceSize = Qt.size(picture.pixels, picture.pixels);
            image.source = Theme.picture(picture.sprite);
            image.drawn = picture.sprite + picture.pixels;
        }
    }
}
