import QtQuick
import "../../controls"

// The cards of all products on sale. It scrolls when given less height than it asks for.
CardList {
    readonly property real cardHeight: 83

    implicitWidth: 150
    implicitHeight: Math.max(0, count * (cardHeight + spacing) - spacing)

    delegate: SalesCard {
        required node

        width: ListView.view.width
    }
}
