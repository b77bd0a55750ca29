import QtQuick
import QtQuick.Layouts
import "../controls"

// A family on the hub's menu: its picture, how far its research has come and how much can be afforded now.
Pressable {
    id: card

    Layout.fillWidth: true
    Layout.fillHeight: true

    Panel { anchors.fill: parent; color: card.down ? Theme.raised : Theme.panel }
    Glow { anchors.fill: picture }

    Picture {
        id: picture
        anchors { fill: parent; margins: 4; bottomMargin: words.height + Theme.margin + 2 }
        sprite: card.nodeName && "illustrations/" + card.nodeName + ".svg"
    }

    AffordableBadge { anchors { top: parent.top; right: parent.right; margins: 10 } }

    GridLayout {
        id: words
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        columns: 2

        Figure { bind: "caption"; Layout.fillWidth: true }
        Caption { bind: "percent" }
        ProgressBar { bind: "progress"; Layout.columnSpan: 2; Layout.fillWidth: true; color: Theme.research; trackColor: Theme.well }
    }
}
