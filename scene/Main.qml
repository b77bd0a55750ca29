import QtQuick
import Corvane
import "controls"

// Scales the frame to the window. On a wider or taller window the frame grows rather than stretches.
Item {
    id: window

    readonly property real zoom: Math.min(width / Theme.frameWidth, height / Theme.frameHeight)

    Binding { target: Theme; property: "pixelsPerUnit"; value: window.zoom * window.Screen.devicePixelRatio }
    SceneState { id: scene }

    Loader {
        width: window.width / window.zoom
        height: window.height / window.zoom
        scale: window.zoom
        transformOrigin: Item.TopLeft
        active: scene.loaded
        source: "Stages.qml"
    }
}
