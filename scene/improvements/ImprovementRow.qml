import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// An improvement: what it is, how far it has come and what the next step costs.
Bound {
    id: row

    readonly property bool holdsText: true
    readonly property bool affordable: !done.shown && !lock.shown && !tooDear.shown
    readonly property color tint: done.shown ? Theme.goodText : affordable ? Theme.followers : Theme.disabled
    readonly property real padding: height > 70 ? 10 : 8

    Flag { id: done; bind: "buy/max" }
    Flag { id: tooDear; bind: "buy/blocked" }
    Flag { id: lock; bind: "lock" }
    Flag { id: levels; bind: "levels" }
    BoundText { id: icon; bind: "icon"; when: false }
    BoundText { id: caption; bind: "caption"; when: false }
    BoundText { id: prerequisite; bind: "prerequisite"; when: false }
    BoundText { id: opened; bind: "levels/opened"; when: false }
    BoundText { id: value; bind: "levels/value"; when: false }
    BoundText { id: note; bind: "note"; when: false }

    Panel { anchors.fill: parent; radius: Theme.radius - 2; color: lock.shown ? Theme.background : Theme.panel; border.color: lock.shown ? Theme.raised : color }

    Rectangle {
        id: tile
        x: row.padding
        anchors.verticalCenter: parent.verticalCenter
        width: row.height > 70 ? 44 : 36
        height: width
        radius: Theme.controlRadius
        color: Qt.alpha(row.tint, 0.14)

        Icon { anchors.centerIn: parent; name: icon.text; size: tile.width * 0.6; color: row.tint }
        Rectangle {
            visible: icon.text === ""
            anchors { fill: parent; margins: tile.width / 6 }
            radius: width / 2
            color: icon.ink
            border { width: 1.5; color: Qt.alpha(Theme.text, 0.35) }
        }
    }

    Column {
        anchors { left: tile.right; right: buy.left; margins: row.padding; verticalCenter: parent.verticalCenter }
        spacing: row.height > 70 ? 4 : 1

        Label { key: caption.text; width: parent.width; size: 13; weight: Font.DemiBold; color: lock.shown ? Theme.secondary : Theme.text }

        RowLayout {
            width: parent.width
            spacing: 3

            Icon { visible: levels.shown && !done.shown || lock.shown; name: lock.shown ? "lock" : "arrow_upward"; size: 11; color: detail.color }
            Caption {
                id: detail
                Layout.fillWidth: true
                size: Theme.smallSize
                color: levels.shown && row.affordable ? Theme.followers : Theme.secondary
                key: levels.shown ? value.text : lock.shown ? "improvements_after"
                    : done.shown ? "improvements_researched" : "improvements_not_researched"
                values: [previous.text]

                BoundText { id: previous; key: prerequisite.text; when: false }
            }
            Caption { when: levels.shown; size: Theme.smallSize; text: opened.text }
        }

        ProgressBar { bind: "progress"; when: levels.shown; width: parent.width; height: 4; color: done.shown ? Theme.good : Theme.research; trackColor: Theme.well }
        Caption { when: note.shown; text: note.text; width: parent.width; size: Theme.smallSize; color: Theme.followers }
    }

    PriceButton {
        id: buy
        bind: "buy"
        anchors { right: parent.right; rightMargin: row.padding; verticalCenter: parent.verticalCenter }
        stacked: row.width < 400
        width: stacked ? 84 : 150
        height: Theme.touch
    }

    // Until the row before it is bought, a lock lies over the price, and it alone takes the taps.
    Pressable {
        bind: "lock"
        anchors.fill: buy

        // Drawn only over prices: a row that shows none says "Locked" itself.
        Item {
            visible: buy.priced
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.controlRadius
                color: Qt.alpha(Theme.background, 0.35)
            }
            Rectangle {
                x: parent.width - width / 2 - 4
                y: -height / 2 + 4
                width: 22
                height: width
                radius: width / 2
                color: Theme.raised
                border { width: 2; color: Theme.background }

                Icon { anchors.centerIn: parent; name: "lock"; size: 13; color: Theme.secondary }
            }
        }
    }
}
