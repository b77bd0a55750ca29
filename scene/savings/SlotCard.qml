import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// One save slot: its company, or the invitation to found one.
Bound {
    id: slot

    property int number
    // The round badge grows with the card.
    readonly property real badge: Math.min(160, height - 235)

    component Balance: RowLayout {
        property alias key: caption.key
        property alias kind: amount.kind

        Caption { id: caption; Layout.fillWidth: true }
        Amount { id: amount; bind: kind }
    }

    Flag { id: unreadable; bind: "unreadable" }

    Pressable {
        id: empty
        bind: "empty"
        anchors.fill: parent

        Panel { anchors.fill: parent; color: empty.down ? Theme.panel : Qt.alpha(Theme.panel, 0.45); border { width: 1.5; color: Theme.raised } }

        Column {
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: Theme.gap

            Picture {
                width: parent.width
                height: slot.badge + 50
                sprite: unreadable.shown ? "" : "illustrations/" + ["design", "offices", "production"][slot.number - 1] + ".svg"

                Icon { visible: unreadable.shown; anchors.centerIn: parent; name: "report_problem"; size: 72; color: Theme.warning }
            }
            Figure { key: unreadable.shown ? "savings_unreadable" : "savings_empty"; width: parent.width; lines: 2; align: Text.AlignHCenter; color: unreadable.shown ? Theme.warning : Theme.text }
            Caption { key: unreadable.shown ? "savings_unreadable_hint" : "savings_empty_hint"; width: parent.width; lines: 3; align: Text.AlignHCenter }
            Item { width: 1; height: 30 }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            height: Theme.touch
            radius: Theme.controlRadius
            color: Theme.raised

            RowLayout {
                anchors.centerIn: parent

                Icon { name: "add"; size: 18 }
                Label { key: "savings_new"; size: 13; weight: Font.DemiBold }
            }
        }
    }

    Bound {
        bind: "filled"
        anchors.fill: parent

        Panel { anchors.fill: parent }

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin; topMargin: 18 }
            spacing: 6

            LogoBadge { Layout.alignment: Qt.AlignHCenter; size: slot.badge }
            Title { bind: "name"; Layout.fillWidth: true; align: Text.AlignHCenter; mayElide: true }
            MonthAndYear { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: -4; color: Theme.secondary; size: Theme.labelSize }

            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.well
                radius: Theme.controlRadius

                ColumnLayout {
                    anchors { fill: parent; margins: 6; leftMargin: 12; rightMargin: 12 }
                    spacing: 0

                    Balance { key: "common_money"; kind: "money" }
                    Balance { key: "common_followers"; kind: "followers" }
                    Balance { key: "common_research"; kind: "research" }
                }
            }

            RowLayout {
                Layout.topMargin: 2
                spacing: Theme.gap

                IconButton { bind: "delete"; implicitHeight: Theme.touch; icon: "delete" }
                Button { bind: "continue"; Layout.fillWidth: true; implicitHeight: Theme.touch; tone: Button.Primary; icon: "play_arrow"; key: "savings_continue" }
            }
        }
    }

    Caption { x: 14; y: 12; text: String(slot.number); size: Theme.figureSize; weight: Font.Bold }
}
