import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The loan that the company is paying back, beside the rules that it runs by.
BoundList {
    id: page

    Panel {
        id: rules
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 320

        ColumnLayout {
            anchors { fill: parent; margins: 16 }
            spacing: 10

            Picture { sprite: "illustrations/loan.svg"; Layout.fillWidth: true; Layout.fillHeight: true }
            Rule { icon: "event_repeat"; key: "finances_rule_monthly" }
            Rule { icon: "warning"; key: "finances_rule_arrear" }
            Rule { icon: "looks_one"; key: "finances_rule_single" }
        }
    }

    Repeater {
        model: page.rows

        LoanCard {
            required node
            width: rules.x - Theme.gap
            height: page.height
        }
    }

    component Rule: RowLayout {
        property alias icon: glyph.name
        property alias key: caption.key

        spacing: 10

        Icon { id: glyph; size: 18; color: Theme.followers }
        Caption { id: caption; Layout.fillWidth: true; lines: 0 }
    }
}
