import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// What one bank would lend, and on what terms.
Bound {
    id: card

    readonly property bool low: height < 170
    readonly property bool tall: height > 230

    Panel {
        anchors.fill: parent

        ColumnLayout {
            anchors { fill: parent; margins: card.low ? 9 : Theme.margin }
            spacing: 4

            GridLayout {
                columns: card.tall ? 1 : 2
                columnSpacing: 10

                Emblem {
                    bind: "emblem"
                    size: card.tall ? 56 : card.low ? 38 : 44
                    Layout.alignment: Qt.AlignCenter
                    fallback: "account_balance"
                    // In the order of contentBanks.csv.
                    icons: ["water", "park", "auto_awesome", "flutter_dash", "vpn_key", "light", "foundation", "hive",
                            "landscape", "pets", "sailing", "history_edu", "shield", "nights_stay"]
                }
                ColumnLayout {
                    spacing: 0

                    Caption { bind: "bank"; Layout.fillWidth: true; align: card.tall ? Text.AlignHCenter : Text.AlignLeft }
                    Amount { bind: "amount"; size: card.low ? 18 : 20; Layout.alignment: card.tall ? Qt.AlignHCenter : Qt.AlignLeft }
                }
            }
            LoanTerms { Layout.fillHeight: true; spacing: card.tall ? 8 : card.low ? 1 : 5 }
            Button {
                bind: "accept"
                Layout.fillWidth: true
                implicitHeight: card.low ? 30 : Theme.controlHeight
                tone: Button.Primary
                key: "finances_take"
            }
        }
    }
}
