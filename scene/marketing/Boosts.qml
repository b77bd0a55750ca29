import QtQuick
import Corvane
import "../controls"

// Draws `BoostTexts`: what is added to the sales and to the followers that they win.
Bound {
    id: boosts

    property real size: Theme.labelSize

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: boosts.size / 2

        Amount { bind: "sales"; kind: "sales"; size: boosts.size }
        Amount { bind: "followers"; kind: "followers"; size: boosts.size }
    }
}
