import QtQuick

// A thin bar that shows that a list goes on, and where in it the player is.
Rectangle {
    required property Flickable view
    readonly property real share: view.contentHeight > 0 ? view.height / view.contentHeight : 1

    visible: share < 0.995
    x: view.x + view.width + 3
    y: view.y + (view.height - height) * Math.max(0, Math.min(1, (view.contentY - view.originY) / Math.max(1, view.contentHeight - view.height)))
    width: 3
    height: Math.max(20, share * view.height)
    radius: 1.5
    color: Theme.secondary
    opacity: view.moving ? 0.8 : 0.35
}
