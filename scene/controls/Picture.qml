import QtQuick
import Corvane

// A picture from `bind` or `sprite`, fitted into the item and drawn at the screen's own sharpness.
BoundImage {
    id: picture

    // Draws it in the background and shows it when done, for large pictures in a list.
    property alias asynchronous: image.asynchronous
    property alias mirror: image.mirror
    // Rounded up, so that a picture is not drawn anew for every pixel of a resize.
    readonly property int pixels: Math.ceil(Math.max(width, height) * Theme.pixelsPerUnit / 16) * 16

    Image {
        id: image
        anchors.fill: parent
        source: picture.width > 0 && picture.height > 0 ? Theme.picture(picture.sprite) : ""
        sourceSize { width: picture.pixels; height: picture.pixels }
        fillMode: Image.PreserveAspectFit
    }
}
