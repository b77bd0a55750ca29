import QtQuick
import QtQuick.Layouts
import "../controls"

// The interest, the term and the instalment of the enclosing loan card.
ColumnLayout {
    id: terms

    property int size: Theme.labelSize

    Term { icon: "trending_up"; key: "finances_interest"; bind: "rate"; size: terms.size }
    Term { icon: "schedule"; key: "finances_term"; bind: "term"; size: terms.size }
    Term { icon: "event_repeat"; key: "finances_instalment"; bind: "instalment"; size: terms.size }
}
