import QtQuick
import "../controls"

// The banks' six offers, or the loan that is running.
Item {
    CardGrid {
        id: grid
        bind: "offers"
        anchors { fill: parent; bottomMargin: -spacing }
        minimumCardWidth: width / 3 - spacing
        cardHeight: Math.floor(height / 2) - spacing

        delegate: LoanOffer {
            required node
            width: grid.cardWidth
            height: grid.cardHeight
        }
    }

    RunningLoan { bind: "running"; anchors.fill: parent }
}
