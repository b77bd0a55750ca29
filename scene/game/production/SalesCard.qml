import QtQuick
import Corvane
import "../../controls"

// A product on sale: what it has earned, a bar for each week and the copies sold.
Bound {
    id: card

    implicitHeight: 83

    Panel {
        anchors.fill: parent

        Label {
            bind: "name"
            anchors { left: chart.left; right: income.left; rightMargin: 6 }
            y: 7
            weight: Font.Bold
            mayElide: true
        }
        Label { id: income; bind: "income"; anchors.right: chart.right; y: 7; weight: Font.Bold; color: Theme.goodText }

        BoundList {
            id: chart

            // The bars grow thinner as the weeks add up, so that the whole run stays in view.
            readonly property real pitch: width / Math.max(count, 16)

            bind: "weeks"
            x: 10
            y: 26
            width: parent.width - 20
            // A week that sold all that the chart holds stands this tall.
            height: 32

            Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: Theme.raised }

            Repeater {
                model: chart.rows

                BoundBar {
                    id: week

                    required node
                    required property int index

                    x: index * chart.pitch
                    y: chart.height - height
                    width: chart.pitch * 0.72
                    height: value * chart.height
                    // A week without sales has no bar.
                    when: value > 0

                    Rectangle {
                        anchors.fill: parent
                        radius: Math.min(2, width / 2)
                        color: week.index === chart.count - 1 ? Theme.followers : Theme.accent
                    }
                }
            }
        }

        Icon { id: box; x: 10; anchors.verticalCenter: sold.verticalCenter; name: "shopping_cart"; size: 12; color: Theme.secondary }
        Caption { id: sold; bind: "sold"; anchors { left: box.right; leftMargin: 4; right: chart.right } y: 62; size: Theme.smallSize }
    }
}
