import QtQuick
import Corvane
import "../controls"

Item {
    Backdrop {}
    Flag { id: startsSales; bind: "startsSales" }

    Item {
        anchors.centerIn: parent
        width: Math.min(parent.width, 860) - 2 * Theme.margin
        height: parent.height - 2 * Theme.margin

        BoundList {
            id: cards

            readonly property real cardWidth: (width - Theme.gap) / 2
            readonly property real cardHeight: (height - Theme.gap) / 2

            function columnX(index: int): real { return index % 2 * (cardWidth + Theme.gap); }
            function rowY(index: int): real { return Math.floor(index / 2) * (cardHeight + Theme.gap); }

            bind: "cards"
            anchors { fill: parent; rightMargin: side.width + Theme.gap }

            // The places of the cards that are still to come.
            Repeater {
                model: 4

                Rectangle {
                    required property int index

                    x: cards.columnX(index)
                    y: cards.rowY(index)
                    width: cards.cardWidth
                    height: cards.cardHeight
                    radius: Theme.radius
                    color: Theme.well

                    Icon { anchors.centerIn: parent; name: "more_horiz"; size: 40; color: Theme.raised }
                }
            }

            Repeater {
                model: cards.rows

                ReviewCard {
                    required node
                    required property int index

                    x: cards.columnX(index)
                    y: cards.rowY(index)
                    width: cards.cardWidth
                    height: cards.cardHeight
                }
            }
        }

        Panel {
            id: side
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 200

            Title { id: title; key: "review_title"; x: 12; y: 14; width: parent.width - 24; align: Text.AlignHCenter }

            ReviewSummary {
                bind: "summary"
                anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: close.top; margins: 10 }
            }

            Button {
                id: close
                bind: "close"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                height: 44
                tone: Button.Primary
                icon: startsSales.shown ? "rocket_launch" : "arrow_forward"
                key: startsSales.shown ? "review_start_sales" : "common_next"
                lines: 2
            }
        }
    }
}
