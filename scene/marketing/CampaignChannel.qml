import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// A channel that is locked, free to choose or chosen for the next campaign.
Bound {
    id: card

    Flag { id: lock; bind: "LockIcon" }
    Flag { id: check; bind: "CheckIcon" }

    Panel {
        anchors.fill: parent
        color: check.shown ? Theme.raised : Theme.panel
        border { width: check.shown ? 2 : 0; color: Theme.accent }

        RowLayout {
            anchors { fill: parent; leftMargin: 9; rightMargin: 7 }
            spacing: 8

            ChannelMark { size: Math.min(46, card.height - 18); opacity: lock.shown ? 0.4 : 1 }
            ColumnLayout {
                spacing: 1

                Label { bind: "name"; Layout.fillWidth: true; lines: 2; weight: Font.DemiBold; color: lock.shown ? Theme.secondary : Theme.text }
                RowLayout {
                    Amount { bind: "price"; Layout.fillWidth: true; size: Theme.smallSize; color: Theme.secondary; iconColor: lock.shown ? Theme.disabled : Theme.good }
                    Icon {
                        name: lock.shown ? "lock" : check.shown ? "check_circle" : "radio_button_unchecked"
                        size: 16
                        color: check.shown ? Theme.followers : Theme.disabled
                    }
                }
            }
        }
    }

    Pressable { bind: "button"; anchors.fill: parent }
}
