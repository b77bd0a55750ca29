import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The running loan: what is owed, how much of its term has passed, and the way out.
Bound {
    id: card

    Flag { id: tooPoor; bind: "short" }

    Panel {
        anchors.fill: parent

        ColumnLayout {
            anchors { fill: parent; margins: 16 }
            spacing: Theme.gap

            RowLayout {
                spacing: 10

                Emblem { bind: "emblem"; size: 40; fallback: "account_balance" }
                Title { bind: "bank"; Layout.fillWidth: true }
            }
            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: 84
                color: Theme.well

                ColumnLayout {
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: card.height > 340 ? 6 : 1

                    Picture { sprite: "illustrations/finances.svg"; when: card.height > 480; Layout.fillWidth: true; Layout.preferredHeight: 140 }
                    Caption { key: "finances_owed"; Layout.alignment: Qt.AlignHCenter }
                    Amount { bind: "amount"; size: card.height > 340 ? 32 : 24; Layout.alignment: Qt.AlignHCenter }
                    ProgressBar { bind: "elapsed"; Layout.fillWidth: true; Layout.topMargin: 4 }
                }
            }
            LoanTerms { size: Theme.figureSize; spacing: card.height > 340 ? 9 : 2 }
            Bound {
                bind: "arrear"
                Layout.fillWidth: true
                Layout.topMargin: card.height > 340 ? 0 : -6
                implicitHeight: 20

                Term { anchors.fill: parent; icon: "warning"; key: "finances_arrear"; bind: "amount"; size: Theme.figureSize; alarming: true }
            }
            Button {
                bind: "payOff"
                Layout.topMargin: card.height > 340 ? 6 : 0
                Layout.fillWidth: true
                implicitHeight: Theme.touch
                tone: Button.Primary
                icon: tooPoor.shown ? "lock" : "task_alt"
                key: tooPoor.shown ? "finances_pay_off_short" : "finances_pay_off"
            }
        }
    }
}
