import QtQuick
import "../controls"

// The head of a card: the portrait, the name and the monthly salary.
Item {
    id: person

    property bool showsPortrait: true

    implicitHeight: showsPortrait ? 44 : 36

    Picture { id: portrait; bind: "portrait"; when: person.showsPortrait; width: height; height: Math.min(parent.height, 54); anchors.verticalCenter: parent.verticalCenter }

    Column {
        anchors { left: parent.left; leftMargin: person.showsPortrait ? portrait.width + Theme.gap : 0; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 2

        Figure { bind: "name"; width: parent.width; mayElide: true }
        Row {
            spacing: 4

            Amount { bind: "salary"; size: Theme.labelSize }
            Caption { key: "workers_per_month"; size: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
