import QtQuick

// A number or a name that the eye should find first.
Label {
    size: Theme.figureSize
    weight: Font.Bold
}
