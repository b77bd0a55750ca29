import QtQuick
import QtQuick.Layouts
import "../controls"

// The seven days of the daily reward, and below them when the next one can be claimed.
Popup {
    cardWidth: 700
    icon: "redeem"
    iconColor: Theme.warning
    titleKey: "daily_title"
    messageKey: "daily_hint"
    closeBind: "close"

    RowLayout {
        spacing: 6

        Repeater {
            model: 7

            DailyCard {
                required property int index

                bind: "days/" + (index + 1)
                grand: index === 6
            }
        }
    }

    Panel {
        Layout.fillWidth: true
        Layout.topMargin: 2
        implicitHeight: Theme.controlHeight
        color: Theme.well

        Flag { id: waiting; bind: "waiting" }
        Flag { id: failed; bind: "failed" }

        RowLayout {
            anchors.centerIn: parent
            spacing: 6

            Icon {
                name: failed.shown ? "cloud_off" : waiting.shown || timer.text === "" ? "schedule" : "auto_awesome"
                size: 18
                color: timer.color
            }
            Caption { key: "daily_checking"; when: timer.text === "" }
            Caption { key: "daily_next"; when: waiting.shown }
            Figure { id: timer; bind: "timer"; color: failed.shown ? Theme.badText : waiting.shown ? Theme.text : Theme.warning }
            Caption { key: "daily_needs_internet"; when: failed.shown }
        }
    }
}
