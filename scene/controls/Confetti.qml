import QtQuick

// A burst of paper from the item's middle whenever `playing` turns true. The pieces stay where they land.
Item {
    id: confetti

    property bool playing
    property real spread: playing ? 1 : 0
    readonly property var colors: [Theme.warning, Theme.followers, Theme.goodText, Theme.research, Theme.badText]

    visible: playing

    Behavior on spread { NumberAnimation { duration: confetti.playing ? 900 : 0; easing.type: Easing.OutQuart } }

    Repeater {
        model: 26

        Rectangle {
            required property int index
            // The golden angle scatters the pieces evenly without looking like a pattern.
            readonly property real angle: index * 2.39996
            readonly property real reach: confetti.spread * (0.4 + 0.1 * (index * 0.37 % 1))

            x: confetti.width * (0.5 + reach * Math.cos(angle)) - width / 2
            y: confetti.height * (0.5 + reach * Math.sin(angle)) - height / 2
            width: index % 3 ? 8 : 5
            height: index % 3 ? 3.5 : 5
            radius: index % 3 ? 1 : 2.5
            rotation: index * 47 + 300 * confetti.spread
            color: confetti.colors[index % 5]
            antialiasing: true
        }
    }
}
