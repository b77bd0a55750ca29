import QtQuick
import Corvane

// Draws a `PurchaseParameterButton`: its prices, or that it is at its maximum or still locked.
Bound {
    id: purchase

    // What the purchase does; optional.
    property string icon
    // Stacks the two prices, for narrow places.
    property bool stacked: false
    // Both prices stand as they were written, a price of nothing too.
    readonly property bool showsResearch: research.text !== ""
    readonly property bool showsMoney: money.text !== ""
    readonly property bool priced: !max.shown && !locked.shown
    readonly property bool holdsText: true

    implicitWidth: stacked ? 92 : 140
    implicitHeight: stacked ? Theme.touch : Theme.controlHeight

    Flag { id: max; bind: "max" }
    Flag { id: locked; bind: "locked" }

    Button {
        id: button
        bind: "button"
        anchors.fill: parent
        tone: Button.Primary

        Row {
            visible: purchase.priced
            anchors.centerIn: parent
            spacing: 6

            Icon { visible: purchase.icon !== ""; anchors.verticalCenter: parent.verticalCenter; name: purchase.icon; size: 18; color: button.ink }
            Grid {
                columns: purchase.stacked ? 1 : 2
                columnSpacing: 7

                Amount {
                    id: money
                    visible: purchase.showsMoney
                    bind: "../money"
                    size: Theme.labelSize
                    color: cover.shown ? Theme.badText : Theme.text
                    iconColor: cover.shown ? Theme.disabled : Theme.goodText
                }
                Amount {
                    id: research
                    visible: purchase.showsResearch
                    kind: "research"
                    bind: "../research"
                    size: Theme.labelSize
                    color: money.color
                    iconColor: cover.shown ? Theme.disabled : Qt.lighter(Theme.research, 1.12)
                }
            }
        }
    }

    Row {
        visible: !purchase.priced
        anchors.centerIn: parent
        spacing: 4

        Icon { name: max.shown ? "check_circle" : "lock"; size: 15; color: reason.color }
        Label {
            id: reason
            key: max.shown ? "common_max" : "common_locked"
            width: Math.min(implicitWidth, purchase.width - 26)
            weight: Font.DemiBold
            color: max.shown ? Theme.goodText : Theme.disabled
        }
    }

    Pressable { id: cover; bind: "blocked"; anchors.fill: parent }
}
