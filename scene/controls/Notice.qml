// A popup that only tells something, and closes with OK.
Popup {
    buttons: PopupButton { bind: "close"; tone: Button.Primary; key: "common_ok" }
}
