import QtQuick
import Corvane

// A coloured tile for a row of a text table. Its `Number` holds the row, which picks one of `icons`.
BoundBar {
    id: emblem

    property var icons: []
    property string fallback
    property real size: 36
    readonly property color tint: [Theme.research, Theme.followers, Theme.goodText, Theme.warning, Theme.badText][value % 5]

    implicitWidth: size
    implicitHeight: size

    Rectangle { anchors.fill: parent; radius: 0.28 * emblem.size; color: emblem.tint; opacity: 0.16 }
    Icon { anchors.centerIn: parent; name: emblem.icons[emblem.value - 1] ?? emblem.fallback; size: 0.6 * emblem.size; color: emblem.tint }
}
