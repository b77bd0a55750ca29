import QtQuick
import Corvane
import "../controls"

// A still picture of a `Model3D`, taken when it first comes into view and again when the model changes.
BoundStill {
    id: picture

    readonly property bool ready: image.status === Image.Ready

    // Rounded up, so that a resize does not take a picture for every pixel.
    pixels: Qt.size(Math.ceil(width * Theme.pixelsPerUnit / 8) * 8, Math.ceil(height * Theme.pixelsPerUnit / 8) * 8)
    onWanted: Photographer.request(picture, Window.contentItem)

    Image {
        id: image
        anchors.fill: parent
        source: picture.photo
        fillMode: Image.PreserveAspectFit
    }
}
