import QtQuick
import QtQuick.Window
import Corvane
import "../controls"

// The live view of a `Model3D`, which turns under a dragging finger. Keep few of these; lists use ModelPicture.
BoundModel {
    id: view

    // The frame is scaled to the window, but a 3D view has only as many pixels as its own size says.
    readonly property real zoom: Theme.pixelsPerUnit / Screen.devicePixelRatio

    onLookChanged: studio.item?.show(view)

    // Made when the model is first shown, which a hidden box may never be, and then kept for quick tabs.
    property bool seen: false
    onShownChanged: if (shown) seen = true

    Loader {
        id: studio
        active: view.shown || view.seen

        sourceComponent: Studio {
            width: Math.round(view.width * view.zoom)
            height: Math.round(view.height * view.zoom)
            scale: 1 / view.zoom
            transformOrigin: Item.TopLeft
            Component.onCompleted: show(view)
        }
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => view.press(mouse.x, mouse.y)
        onPositionChanged: mouse => view.drag(mouse.x, mouse.y)
    }
}
