import QtQuick
import Corvane
import "../controls"
import "../incidents"

// The popups that may come over any screen. One change of the money can open several: they take turns.
Item {
    component Debt: Amount { bind: "/info/money"; size: 20; color: Theme.badText; iconColor: Theme.badText }

    Incidents { bind: "incidents" }

    Bound {
        bind: "gameOver"
        when: !debt.shown && !offer.shown
        anchors.fill: parent

        Popup {
            when: !last.shown
            cardWidth: 560
            sprite: "illustrations/debt.svg"
            icon: "error"
            iconColor: Theme.badText
            titleKey: "info_bankrupt_title"
            messageKey: "info_bankrupt_message"
            buttons: [
                PopupButton { bind: "giveUp"; key: "info_give_up" },
                PopupButton { bind: "logOut"; key: "settings_log_out" },
                PopupButton { bind: "shop"; tone: Button.Primary; icon: "storefront"; key: "menu_shop" }
            ]

            Debt {}
        }

        Popup {
            id: last
            bind: "final"
            cardWidth: 560
            sprite: "illustrations/game-over.svg"
            titleKey: "info_game_over_title"
            messageKey: "info_game_over_message"
            closeBind: "close"
            // A second tap on "Give up" must not land on "Delete".
            buttons: [
                PopupButton { bind: "../shop"; tone: Button.Primary; icon: "storefront"; key: "menu_shop" },
                PopupButton { bind: "delete"; tone: Button.Danger; icon: "delete"; key: "info_delete" }
            ]
        }
    }

    Popup {
        id: offer
        bind: "offer"
        when: !debt.shown
        cardWidth: 560
        sprite: "illustrations/loan.svg"
        icon: "account_balance"
        titleKey: "info_offer_title"
        messageBind: "message"
        buttons: [
            PopupButton { bind: "close"; key: "info_offer_decline" },
            PopupButton { bind: "take"; tone: Button.Primary; textBind: "../label" }
        ]

        Debt {}
    }

    Notice {
        id: debt
        bind: "debt"
        sprite: "illustrations/debt.svg"
        icon: "warning"
        iconColor: Theme.warning
        titleKey: "info_debt_title"
        messageKey: "info_debt_message"

        Debt {}
    }

    Notice {
        bind: "break"
        sprite: "illustrations/vacation.svg"
        icon: "local_cafe"
        titleKey: "info_break_title"
        messageKey: "info_break_message"
    }
}
