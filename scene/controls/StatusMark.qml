import QtQuick

// Stands in the place of a button whose work is done: a tick and a word.
Item {
    id: mark

    property alias key: caption.key

    Row {
        anchors.centerIn: parent
        spacing: 4

        Icon { name: "check_circle"; size: 15; color: Theme.goodText }
        Label { id: caption; width: Math.min(implicitWidth, mark.width - 19); weight: Font.DemiBold; color: Theme.goodText }
    }
}
