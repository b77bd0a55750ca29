import "../controls"

// A page's cards, in the room that its sidebar leaves.
CardGrid {
    bind: "cards"
    anchors { top: parent.top; bottom: parent.bottom; right: parent.right; leftMargin: Theme.gap }
    minimumCardWidth: 270
    // A tall window takes three rows of larger cards.
    cardHeight: height < 500 ? 118 : Math.floor((height + spacing) / 3) - spacing
}
