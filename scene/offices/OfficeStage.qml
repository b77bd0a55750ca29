import QtQuick
import "../controls"

// The eight offices, in two rows.
StageFrame {
    titleKey: "company_office"

    trailing: [
        AmountPill { bind: "money" },
        AmountPill { bind: "research"; kind: "research" }
    ]

    CardGrid {
        id: grid
        bind: "cards"
        anchors { fill: parent; bottomMargin: -spacing }
        minimumCardWidth: 180
        cardHeight: Math.max(184, Math.floor(height / 2) - spacing)

        delegate: OfficeCard {
            required node
            width: grid.cardWidth
            height: grid.cardHeight
        }
    }
}
