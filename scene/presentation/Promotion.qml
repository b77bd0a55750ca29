import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// A way to promote the device. Its children go below its title and hint, and its picture above or beside them.
Bound {
    id: promotion

    default property alias content: column.data
    property alias sprite: picture.sprite
    property alias titleKey: title.key
    property alias hintKey: hint.key
    readonly property bool wide: width > 300

    Layout.fillWidth: true
    Layout.fillHeight: true

    Panel {
        anchors.fill: parent

        Picture {
            id: picture
            x: Theme.margin
            y: Theme.gap
            width: promotion.wide ? column.x - 2 * x : column.width
            height: promotion.wide ? parent.height - 2 * y : column.y - y - 4
        }
        ColumnLayout {
            id: column
            x: parent.width - width - Theme.margin
            y: promotion.wide ? (parent.height - height) / 2 : parent.height - height - Theme.margin
            width: promotion.wide ? 190 : parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Figure { id: title; Layout.fillWidth: true; align: Text.AlignHCenter }
            Caption { id: hint; Layout.fillWidth: true; Layout.preferredHeight: 30; Layout.topMargin: -4; Layout.bottomMargin: -2; lines: 2; size: Theme.smallSize; align: Text.AlignHCenter }
        }
    }
}
