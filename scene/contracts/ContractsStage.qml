import QtQuick
import QtQuick.Layouts
import "../controls"

// The nine contracts, three in a row.
StageFrame {
    titleKey: "company_contracts"

    trailing: [
        Caption { key: "contracts_hint"; Layout.preferredWidth: 350; Layout.rightMargin: 6; size: Theme.smallSize; align: Text.AlignRight; lines: 2 },
        AmountPill { bind: "money" },
        AmountPill { bind: "research"; kind: "research" }
    ]

    CardGrid {
        id: grid
        bind: "cards"
        anchors { fill: parent; bottomMargin: -spacing }
        minimumCardWidth: 250
        cardHeight: Math.max(162, Math.floor(height / 3) - spacing)

        delegate: ContractCard {
            required node
            width: grid.cardWidth
            height: grid.cardHeight
        }
    }

    overlays: TeamBusyNotice {}
}
