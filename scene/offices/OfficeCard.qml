import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// One office: for sale, owned, or the one that the company works in.
Bound {
    id: card

    Flag { id: owned; bind: "owned" }

    Panel {
        anchors.fill: parent
        border { width: current.shown ? 2 : 0; color: Theme.accent }

        ColumnLayout {
            anchors { fill: parent; margins: 10; topMargin: 6 }
            spacing: 3

            Picture { bind: "picture"; asynchronous: true; Layout.fillWidth: true; Layout.fillHeight: true }
            Figure { bind: "name"; Layout.fillWidth: true }
            RowLayout {
                spacing: 4

                Icon { name: "groups"; size: 16; color: Theme.followers }
                Figure { bind: "desks"; size: Theme.labelSize }
                Caption { key: "offices_rent"; size: Theme.smallSize; Layout.fillWidth: true; align: Text.AlignRight }
                Amount { bind: "rent"; size: Theme.labelSize }
            }
            Item {
                Layout.fillWidth: true
                Layout.topMargin: 3
                implicitHeight: 32

                PriceButton { bind: "pay"; when: !owned.shown && !current.shown; anchors.fill: parent }
                Button { bind: "pay/button"; when: owned.shown; anchors.fill: parent; icon: "local_shipping"; key: "offices_move" }
                Bound { id: current; bind: "current"; anchors.fill: parent; StatusMark { anchors.fill: parent; key: "offices_current" } }
            }
        }
    }
}
