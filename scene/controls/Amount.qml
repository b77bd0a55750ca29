import QtQuick

// A figure with the icon of what it counts: one of `Theme.kinds`.
Item {
    id: amount

    property string kind: "money"
    property alias bind: figure.bind
    property alias text: figure.text
    property alias size: figure.size
    property alias color: figure.color
    property alias iconColor: icon.color

    implicitWidth: icon.width + 4 + figure.implicitWidth
    implicitHeight: Math.max(icon.height, figure.implicitHeight)

    Icon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        name: Theme.kinds[amount.kind].icon
        color: Theme.kinds[amount.kind].color
        size: figure.size + 3
    }
    Figure {
        id: figure
        anchors { left: icon.right; leftMargin: 4; right: parent.right; verticalCenter: parent.verticalCenter }
    }
}
