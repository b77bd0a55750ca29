import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// A piece of news or a contract's result, with its date and the button that deletes it.
Bound {
    id: card

    readonly property var looks: ({
        news: { icon: "article", tint: Theme.followers },
        check: { icon: "check", tint: Theme.goodText },
        cross: { icon: "close", tint: Theme.badText }
    })
    readonly property var look: looks[type.text] ?? { icon: "notifications", tint: Theme.secondary }

    height: 66

    BoundText { id: type; bind: "type"; when: false }

    Panel {
        anchors.fill: parent

        RowLayout {
            anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
            spacing: Theme.margin

            IconBadge { size: 38; icon: card.look.icon; tint: card.look.tint }
            Column {
                Layout.fillWidth: true

                Label { bind: "title"; when: text !== ""; width: parent.width; size: Theme.smallSize; weight: Font.Bold; color: card.look.tint }
                Label { bind: "description"; width: parent.width; size: 13; lines: 2 }
            }
            MonthAndYear { size: Theme.labelSize; color: Theme.secondary }
            IconButton { bind: "delete"; icon: "delete_outline" }
        }
    }
}
