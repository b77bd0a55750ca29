import QtQuick
import Corvane

// Says why there is nothing here, and what would change that.
Bound {
    property alias sprite: picture.sprite
    property alias titleKey: title.key
    property alias messageKey: message.key

    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 380)
        spacing: 6

        Picture { id: picture; when: sprite !== ""; width: parent.width; height: 130 }
        Figure { id: title; width: parent.width; align: Text.AlignHCenter; lines: 2 }
        Caption { id: message; width: parent.width; align: Text.AlignHCenter; lines: 0 }
    }
}
