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

    // Made while the model is shown: a hidden view would keep its targets, models and pictures.
    Loader {
        id: studio
        active: view.shown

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
