import "../controls"

// A page's cards, in the room that its sidebar leaves.
CardGrid {
    bind: "cards"
    anchors { top: parent.top; bottom: parent.bottom; right: parent.right; leftMargin: Theme.gap }
    minimumCardWidth: 270
    cardHeight: 118
}
