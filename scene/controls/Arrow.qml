import QtQuick

// The previous or next arrow of a carousel.
Pressable {
    id: arrow

    property alias icon: glyph.name
    property alias iconSize: glyph.size

    implicitWidth: 30
    implicitHeight: Theme.controlHeight

    Icon {
        id: glyph
        objectName: "glyph"
        anchors.centerIn: parent
        color: arrow.interactable ? Theme.text : name === "lock" ? Theme.disabled : Theme.raised
    }
}
