import QtQuick

// Keeps presses and the wheel from what lies behind, and takes the keyboard from a text field, also one
// that had it before the cover came.
MouseArea {
    // Tells the driver that what is behind is out of play.
    property bool covers: true

    anchors.fill: parent
    onPressed: forceActiveFocus()
    onVisibleChanged: if (visible) forceActiveFocus()
    onWheel: wheel => wheel.accepted = true
}
