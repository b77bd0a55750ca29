import QtQuick

// The room of a list that fills up over time, so that one card or none does not look lost.
Panel {
    color: "transparent"
    border { width: 1; color: Theme.raised }
}
