import QtQuick
import QtQuick.Layouts
import "../controls"
import "../marketing"

// The device in production on its stage, its points, and the two ways to promote it.
StageFrame {
    titleKey: "presentation_title"

    trailing: [
        AmountPill { bind: "money" },
        AmountPill { bind: "followers"; kind: "followers" },
        AmountPill { bind: "research"; kind: "research" }
    ]

    RowLayout {
        id: room
        anchors.fill: parent
        spacing: Theme.gap

        Podium { Layout.fillWidth: true; Layout.fillHeight: true }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 410
            spacing: Theme.gap

            Panel {
                Layout.fillWidth: true
                implicitHeight: 92

                ColumnLayout {
                    anchors { fill: parent; margins: 8; leftMargin: 14; rightMargin: 14 }

                    PresentedPoints { kind: "design"; key: "common_design" }
                    PresentedPoints { kind: "technology"; key: "common_technology" }
                }
            }
            GridLayout {
                // In a tall window the cards lie one above the other.
                columns: room.height > 460 ? 1 : 2
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                Promotion {
                    bind: "offer"
                    sprite: "illustrations/presentation.svg"
                    titleKey: "presentation_paid"
                    hintKey: "presentation_paid_hint"

                    Amount { bind: "followers"; kind: "followers"; size: Theme.labelSize; Layout.alignment: Qt.AlignHCenter }
                    Button {
                        bind: "buy"
                        Layout.fillWidth: true
                        tone: Button.Primary

                        Amount { bind: "../price"; anchors.centerIn: parent; iconColor: Theme.goodText }
                    }
                }
                Promotion {
                    sprite: "illustrations/campaign.svg"
                    titleKey: "presentation_promo"
                    hintKey: running.shown ? "presentation_promo_running" : "presentation_promo_hint"

                    Flag { id: running; bind: "daysLeft" }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 6

                        Boosts { bind: "promoBoosts" }
                        Amount { visible: !running.shown; bind: "promoDays"; kind: "time"; size: Theme.labelSize }
                        Amount { visible: running.shown; bind: "daysLeft"; kind: "time"; size: Theme.labelSize; color: Theme.goodText }
                    }
                    Button { bind: "promo"; Layout.fillWidth: true; tone: Button.Primary; icon: "campaign"; key: running.shown ? "presentation_renew" : "workshop_start" }
                }
            }
        }
    }
}
