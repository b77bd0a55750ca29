import QtQuick

// The heading of a screen or a popup.
Label {
    size: Theme.titleSize
    weight: Font.Bold
}
