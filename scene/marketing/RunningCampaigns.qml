import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// What all campaigns bring together, and a chip for each with its channels, days left and daily cost.
Panel {
    RowLayout {
        anchors { fill: parent; margins: 6; leftMargin: Theme.margin }
        spacing: Theme.margin

        ColumnLayout {
            Layout.fillWidth: false
            spacing: 2

            Caption { key: "marketing_effect" }
            Boosts { bind: "boosts"; size: 13 }
        }
        CardList {
            id: list
            bind: "running"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            delegate: Bound {
                required node
                width: 118
                height: list.height

                Panel { anchors.fill: parent; radius: Theme.controlRadius; color: Theme.raised }
                BoundList {
                    id: channels
                    bind: "channels"
                    x: 8
                    y: 5

                    Row {
                        spacing: 3

                        Repeater { model: channels.rows; Picture { required node; width: 17; height: 17 } }
                    }
                }
                Row {
                    x: 7
                    y: 25
                    spacing: 8

                    Amount { bind: "days"; kind: "time"; size: Theme.labelSize }
                    Amount { bind: "cost"; size: Theme.labelSize }
                }
            }

            Caption { when: list.count === 0; anchors.fill: parent; key: "marketing_none_running"; align: Text.AlignHCenter; lines: 2 }
        }
    }
}
