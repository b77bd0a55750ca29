import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// A way to promote the device. Its children go below its picture, title and hint.
Bound {
    default property alias content: column.data
    property alias sprite: picture.sprite
    property alias titleKey: title.key
    property alias hintKey: hint.key

    Layout.fillWidth: true
    Layout.fillHeight: true

    Panel {
        anchors.fill: parent

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: 10 }
            spacing: 5

            Picture { id: picture; Layout.fillWidth: true; Layout.fillHeight: true }
            Figure { id: title; Layout.fillWidth: true; align: Text.AlignHCenter }
            Caption { id: hint; Layout.fillWidth: true; Layout.preferredHeight: 30; lines: 2; size: Theme.smallSize; align: Text.AlignHCenter }
        }
    }
}
