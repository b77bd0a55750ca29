import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The popups over the game screen that tell how a contract ended.
Bound {
    anchors.fill: parent
    z: 10

    Result {
        bind: "fulfilled"
        sprite: "illustrations/contracts.svg"
        titleKey: "contracts_fulfilled"
        messageKey: "contracts_fulfilled_message"
        amountKey: "contracts_payment"
        amountColor: Theme.goodText
    }
    Result {
        bind: "failed"
        sprite: "illustrations/debt.svg"
        titleKey: "contracts_failed"
        messageKey: "contracts_failed_message"
        amountKey: "contracts_fine"
        amountColor: Theme.badText
    }

    component Result: Notice {
        property alias amountKey: caption.key
        property alias amountColor: amount.color

        RowLayout {
            Caption { id: caption; size: 13; Layout.fillWidth: true }
            Amount { id: amount; bind: "amount"; size: 22; iconColor: color }
        }

    }
}
