import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// One contract: the client's wish, the points and the deadline, and what is at stake.
Bound {
    Flag { id: blocked; bind: "blocked" }

    Panel {
        anchors.fill: parent
        border { width: accept.selected ? 2 : 0; color: Theme.accent }

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }
            spacing: Theme.gap

            RowLayout {
                Layout.fillHeight: true
                spacing: Theme.gap

                Emblem {
                    bind: "emblem"
                    size: 44
                    fallback: "handshake"
                    // In the order of contentContracts.csv.
                    icons: ["bakery_dining", "subway", "agriculture", "museum", "monitor_heart", "school", "ac_unit",
                            "local_taxi", "music_note", "hotel", "sports_soccer", "local_pizza", "flight", "photo_camera",
                            "landscape", "shopping_cart", "smart_toy", "nights_stay", "eco", "fitness_center"]
                }
                Label { bind: "story"; Layout.fillWidth: true; Layout.fillHeight: true; lines: 4 }
            }
            Panel {
                Layout.fillWidth: true
                implicitHeight: 28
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
                    tone: Button.Primary
                    size: Theme.labelSize
                    iconSize: 15
                    icon: selected ? "check_circle" : blocked.shown ? "lock" : "handshake"
                    iconBind: "../icon"
                    textBind: "../caption"
                }
            }
        }
    }
}
