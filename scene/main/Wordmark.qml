import QtQuick
import "../controls"

// The emblem with the game's name beside it.
Row {
    id: mark

    property int size: 40

    spacing: size * 0.3

    Picture { anchors.verticalCenter: parent.verticalCenter; width: mark.size * 1.4; height: width; sprite: "brand/emblem.svg" }
    Label { anchors.verticalCenter: parent.verticalCenter; text: "Corvane"; size: mark.size; weight: Font.ExtraBold }
}
