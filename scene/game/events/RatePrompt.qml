import "../../controls"

// Asks the player to rate the game in the store.
Popup {
    sprite: "illustrations/reviews.svg"
    icon: "star"
    iconColor: Theme.warning
    titleKey: "rate_title"
    messageKey: "rate_message"

    buttons: [
        PopupButton { bind: "cancel"; key: "rate_later" },
        PopupButton { bind: "rate"; key: "rate_now"; tone: Button.Primary }
    ]
}
