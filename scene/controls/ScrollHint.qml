import QtQuick

// A thin bar that shows that a list goes on, and where in it the player is.
Rectangle {
    required property Flickable view
    // Read once: Qt 6.4 can crash when a binding starts or stops reading an item's size while it changes.
    readonly property real length: view.height
    readonly property real share: view.contentHeight > 0 ? length / view.contentHeight : 1

    visible: share < 0.995
    x: view.x + view.width + 3
    y: view.y + (length - height) * Math.max(0, Math.min(1, (view.contentY - view.originY) / Math.max(1, view.contentHeight - length)))
    width: 3
    height: Math.max(20, share * length)
    radius: 1.5
    color: Theme.secondary
    opacity: view.moving ? 0.8 : 0.35
}
