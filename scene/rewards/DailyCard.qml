import QtQuick
import QtQuick.Layouts
import "../controls"

// One day of the daily reward: claimed, ready to claim, or still to come.
Pressable {
    id: card

    // The last day is the big one.
    property bool grand: false
    readonly property var kind: Theme.kinds[money.shown ? "money" : "research"]

    Layout.fillWidth: true
    Layout.preferredWidth: grand ? 140 : 100
    Layout.preferredHeight: 150

    Flag { id: money; bind: "money" }
    Flag { id: current; bind: "current" }
    Flag { id: claimed; bind: "claimed" }

    Panel {
        anchors.fill: parent
        color: current.shown ? Theme.accentDeep : claimed.shown ? Theme.well : Theme.raised
        border { width: current.shown || card.grand ? 2 : 0; color: current.shown ? Theme.text : Theme.warning }

        ColumnLayout {
            anchors { fill: parent; margins: 6; topMargin: 10 }
            spacing: 4

            Label {
                key: "daily_day"
                values: [card.nodeName]
                Layout.fillWidth: true
                align: Text.AlignHCenter
                color: current.shown ? Theme.text : Theme.secondary
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                opacity: claimed.shown ? 0.4 : 1

                Rectangle {
                    anchors.centerIn: parent
                    width: card.grand ? 58 : 48
                    height: width
                    radius: width / 2
                    color: Theme.well

                    Icon { anchors.centerIn: parent; name: card.kind.icon; color: card.kind.color; size: 0.66 * parent.width }
                }
            }

            Figure { bind: "amount"; Layout.fillWidth: true; align: Text.AlignHCenter; size: card.grand ? Theme.titleSize : Theme.figureSize }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 26
                radius: Theme.controlRadius - 1
                color: current.shown ? Theme.text : "transparent"

                Figure {
                    key: "daily_claim"
                    when: current.shown
                    anchors { fill: parent; margins: 2 }
                    align: Text.AlignHCenter
                    size: Theme.labelSize
                    color: Theme.accentOnWhite
                }
                Icon {
                    visible: !current.shown
                    anchors.centerIn: parent
                    name: claimed.shown ? "check_circle" : "lock"
                    size: claimed.shown ? 20 : 16
                    color: claimed.shown ? Theme.goodText : Theme.disabled
                }
            }
        }
    }
}
