import QtQuick
import Corvane
import "../../controls"

// Celebrates the new company for a moment. A tap anywhere leads on.
Bound {
    id: panel

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Glow { anchors.centerIn: parent; width: 640; height: 460 }
    Confetti { anchors.centerIn: parent; width: 640; height: 340; playing: panel.shown }

    Column {
        anchors.centerIn: parent
        spacing: 12

        Bound {
            bind: ".."
            anchors.horizontalCenter: parent.horizontalCenter
            width: badge.width
            height: badge.height

            LogoBadge { id: badge; size: 104 }
        }
        Title { key: "tutorial_founded"; width: 560; size: 26; align: Text.AlignHCenter }
    }

    Pressable { bind: "next"; anchors.fill: parent }
}
