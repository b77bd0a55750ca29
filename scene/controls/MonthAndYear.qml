import QtQuick

// The texts "month" and "year" of the enclosing node, as one date.
Row {
    id: date

    property color color: Theme.text
    property int size: Theme.figureSize

    spacing: 3

    Figure { bind: "month"; color: date.color; size: date.size }
    Figure { text: "·"; color: Theme.secondary; size: date.size }
    Figure { bind: "year"; color: date.color; size: date.size }
}
