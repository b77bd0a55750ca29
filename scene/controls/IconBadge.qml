import QtQuick

// An icon on a faint disc of its own colour.
Rectangle {
    id: badge

    property real size: 44
    property color tint: Theme.followers
    property alias icon: glyph.name

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Qt.alpha(tint, 0.2)

    Icon { id: glyph; anchors.centerIn: parent; size: Math.round(0.56 * badge.size); color: badge.tint }
}
