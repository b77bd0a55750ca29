import QtQuick
import Corvane

// A picture from `bind` or `sprite`, fitted into the item and drawn at the screen's own sharpness.
BoundImage {
    id: picture

    // Rounded up, so that a picture is not drawn anew for every pixel of a resize.
    readonly property int pixels: Math.ceil(Math.max(width, height) * Theme.pixelsPerUnit / 16) * 16

    Image {
        anchors.fill: parent
        source: picture.width > 0 && picture.height > 0 ? Theme.picture(picture.sprite) : ""
        sourceSize { width: picture.pixels; height: picture.pixels }
        fillMode: Image.PreserveAspectFit
    }
}
