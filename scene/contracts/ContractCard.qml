import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// One contract: the client's wish, the points and the deadline, and what is at stake.
Bound {
    id: card

    readonly property bool tall: height > 150

    Panel {
        anchors.fill: parent
        border { width: accept.selected ? 2 : 0; color: Theme.accent }

        ColumnLayout {
            anchors { fill: parent; margins: card.tall ? Theme.margin : 9; topMargin: card.tall ? Theme.margin : 6 }
            spacing: card.tall ? 10 : 3

            RowLayout {
                Layout.fillHeight: true
                spacing: Theme.gap

                Emblem {
                    bind: "emblem"
                    size: card.tall ? 44 : 36
                    fallback: "handshake"
                    // In the order of contentContracts.csv.
                    icons: ["bakery_dining", "subway", "agriculture", "museum", "monitor_heart", "school", "ac_unit",
                            "local_taxi", "music_note", "hotel", "sports_soccer", "local_pizza", "flight", "photo_camera",
                            "landscape", "shopping_cart", "smart_toy", "nights_stay", "eco", "fitness_center"]
                }
                Label { bind: "story"; Layout.fillWidth: true; Layout.fillHeight: true; size: card.tall ? Theme.labelSize : Theme.smallSize; lines: card.tall ? 4 : 3 }
            }
            Panel {
                Layout.fillWidth: true
                implicitHeight: card.tall ? 30 : 24
                radius: height / 2
                color: Theme.well

                RowLayout {
                    anchors { fill: parent; leftMargin: 9; rightMargin: 10 }
                    spacing: 12

                    Amount { bind: "design"; kind: "design"; size: Theme.labelSize }
                    Amount { bind: "technology"; kind: "technology"; size: Theme.labelSize; Layout.fillWidth: true }
                    Amount { bind: "duration"; kind: "time"; size: Theme.labelSize }
                }
            }
            RowLayout {
                spacing: 4

                ColumnLayout {
                    spacing: 0

                    Amount { bind: "payment"; color: Theme.goodText; Layout.fillWidth: true }
                    RowLayout {
                        spacing: 4

                        Caption { key: "contracts_fine"; size: Theme.smallSize; Layout.leftMargin: 2 }
                        Figure { bind: "fine"; size: Theme.smallSize; color: Theme.badText; Layout.fillWidth: true }
                    }
                }
                Button {
                    id: accept
                    bind: "accept"
                    Layout.preferredWidth: 122
                    implicitHeight: card.tall ? Theme.controlHeight : 32
                    tone: Button.Primary
                    size: Theme.labelSize
                    iconSize: 15
                    icon: selected ? "check_circle" : interactable ? "handshake" : "lock"
                    textBind: "../caption"
                }
            }
        }
    }
}
