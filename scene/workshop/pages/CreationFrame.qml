import QtQuick
import Corvane
import "../../controls"

// Draws a `CreationStage`. Its children are the pages, in the panel; `showcase` is the room at their left.
StageFrame {
    id: frame

    default property alias pages: pageRoom.data
    property alias showcase: showcase.data
    property alias tabs: tabBar.tabs
    property alias costBind: cost.bind
    // More buttons for the header.
    property alias tools: tools.data

    titleBind: "title"
    trailing: [
        Bound {
            bind: "money"
            implicitWidth: money.width
            implicitHeight: money.height

            AmountPill { id: money; bind: "amount" }
        },
        Panel {
            implicitWidth: costRow.width + 26
            implicitHeight: 32
            radius: height / 2

            Row {
                id: costRow
                anchors.centerIn: parent
                spacing: 4

                Caption { key: "common_cost"; height: cost.height }
                Figure { id: cost; bind: "cost"; width: Math.max(implicitWidth, 30); align: Text.AlignRight }
                Figure { text: "$" }
            }
        },
        Row { id: tools; visible: children.length > 0 }
    ]

    content: [
        Item {
            id: showcase
            anchors { left: parent.left; right: panel.left; top: parent.top; bottom: panel.bottom; rightMargin: Theme.gap }
        },
        StepButtons {
            anchors { left: parent.left; right: showcase.right; verticalCenter: tabBar.verticalCenter }
            height: tabBar.height - 4
        },
        Panel {
            id: panel
            anchors { right: parent.right; top: parent.top; bottom: tabBar.top; bottomMargin: Theme.gap }
            width: Math.round(parent.width * 0.65)

            Item { id: pageRoom; anchors { fill: parent; margins: 6; leftMargin: 14; rightMargin: 14 } }
        },
        TabBar {
            id: tabBar
            bind: "tabs"
            anchors { left: panel.left; right: parent.right; bottom: parent.bottom }
        }
    ]
}
