// A popup that asks before something is lost. The way out is at the left, and `confirm` at the right.
Popup {
    property alias confirmKey: confirm.key
    property alias cancelBind: cancel.bind

    iconColor: Theme.badText
    buttons: [
        PopupButton { id: cancel; bind: "cancel"; key: "common_cancel" },
        PopupButton { id: confirm; bind: "confirm"; tone: Button.Danger }
    ]
}
