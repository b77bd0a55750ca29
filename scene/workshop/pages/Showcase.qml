import QtQuick
import QtQuick.Layouts
import "../../controls"

// What stands beside a page that shows no model: an illustration over a panel with this item's children.
ColumnLayout {
    default property alias content: column.data
    property alias sprite: picture.sprite

    anchors.fill: parent
    spacing: 4

    Picture { id: picture; Layout.fillWidth: true; Layout.fillHeight: true }

    Panel {
        visible: column.children.length > 0
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 24

        ColumnLayout { id: column; x: 12; y: 12; width: parent.width - 24; spacing: Theme.gap }
    }
}
