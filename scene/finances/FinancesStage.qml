import QtQuick
import QtQuick.Layouts
import "../controls"

// Bank loans on one tab, the company's shares on the other.
StageFrame {
    titleKey: "company_finances"

    trailing: [
        TabBar {
            bind: "tabs"
            Layout.preferredWidth: 260
            Layout.preferredHeight: Theme.touch

            Tab { bind: "credits"; icon: "account_balance"; key: "finances_loans" }
            Tab { bind: "shares"; icon: "pie_chart"; key: "finances_shares" }
        },
        AmountPill { bind: "money" }
    ]

    Page { bind: "credits"; anchors.fill: parent; LoansPage {} }
    Page { bind: "shares"; anchors.fill: parent; SharesPage {} }

    overlays: Popup {
        bind: "shares/sell/question"
        sprite: "illustrations/finances.svg"
        titleKey: "finances_sell_title"

        RowLayout {
            spacing: Theme.gap

            Title { bind: "../percent"; size: 22; color: Theme.warning }
            Icon { name: "arrow_forward"; color: Theme.secondary }
            Amount { bind: "price"; size: 22 }
        }
        Caption { key: "finances_sell_warning"; Layout.fillWidth: true; lines: 0 }

        buttons: [
            PopupButton { bind: "cancel"; key: "common_cancel" },
            PopupButton { bind: "confirm"; key: "finances_sell"; tone: Button.Primary }
        ]
    }
}
