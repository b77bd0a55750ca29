import QtQuick

// The ground of a card or a group of controls.
Rectangle {
    readonly property bool holdsText: true

    color: Theme.panel
    radius: Theme.radius
}
