import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// Tells what has happened to a worker, or asks about a raise.
Popup {
    cardWidth: 600
    spriteBind: "illustration"
    titleBind: "title"
    tapBind: "anywhere"

    RowLayout {
        spacing: 10

        Picture { bind: "portrait"; implicitWidth: 44; implicitHeight: 44 }
        Figure { bind: "name"; Layout.fillWidth: true; size: 15; mayElide: true }
        Bound {
            bind: "raise"
            implicitWidth: salary.implicitWidth + 2 * Theme.margin
            implicitHeight: 32

            Panel { anchors.fill: parent; radius: height / 2; color: Theme.well }
            RowLayout {
                id: salary
                anchors.centerIn: parent
                spacing: 5

                Amount { bind: "from"; size: 13; color: Theme.secondary }
                Icon { name: "arrow_forward"; size: 14; color: Theme.secondary }
                Figure { bind: "to"; size: 13; color: Theme.warning }
            }
        }
    }
    Caption { bind: "description"; Layout.fillWidth: true; size: 13; lines: 0 }

    buttons: [
        PopupButton { bind: "no"; key: "incidents_no" },
        PopupButton { bind: "yes"; key: "incidents_yes"; tone: Button.Primary },
        PopupButton { bind: "ok"; key: "common_ok"; tone: Button.Primary }
    ]
}
