import QtQuick
import QtQuick.Layouts
import "../controls"

// A device family on the chooser. Its illustration is named like its button.
Pressable {
    id: tile

    property alias key: title.key

    Layout.fillWidth: true
    Layout.fillHeight: true

    Panel { anchors.fill: parent; color: tile.down ? Theme.raised : Theme.panel }

    Picture {
        anchors { fill: parent; margins: 4; bottomMargin: title.height + 12 }
        sprite: "illustrations/" + tile.bind.toLowerCase() + ".svg"
    }
    Figure {
        id: title
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        size: 15
        align: Text.AlignHCenter
    }
}
