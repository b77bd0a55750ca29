import QtQuick
import QtQuick.Layouts
import "../controls"

// A card of the company hub: an illustration beside its words or, when the card is tall, above them.
Pressable {
    id: door

    property string sprite
    property alias titleKey: title.key
    property alias hintKey: hint.key
    readonly property bool tall: height > 0.62 * width

    Layout.fillWidth: true
    Layout.fillHeight: true

    Panel { anchors.fill: parent; color: door.down ? Theme.raised : door.interactable ? Theme.panel : Theme.well }

    Picture {
        id: picture
        x: Theme.gap
        y: Theme.gap
        width: door.tall ? door.width - 2 * x : 0.48 * door.width
        height: door.height - 2 * y - (door.tall ? words.height + Theme.gap : 0)
        sprite: "illustrations/" + door.sprite + ".svg"
    }

    Column {
        id: words
        x: door.tall ? Theme.margin : picture.x + picture.width + Theme.gap
        y: door.tall ? door.height - height - Theme.margin : (door.height - height) / 2
        width: door.width - x - Theme.margin
        spacing: 3

        Title { id: title; width: parent.width; align: door.tall ? Text.AlignHCenter : Text.AlignLeft }
        Caption { id: hint; width: parent.width; align: title.align; lines: 3 }
    }
}
