import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"

// The design points, technology points and bugs of the project in work. Without one it has no height.
BoundList {
    id: counters

    readonly property real panelHeight: 92

    component Counter: RowLayout {
        property string kind
        property alias key: caption.key

        spacing: 6

        Icon { name: Theme.kinds[parent.kind].icon; color: Theme.kinds[parent.kind].color; size: 16 }
        Caption { id: caption; Layout.fillWidth: true }
        Figure { bind: parent.kind }
    }

    implicitWidth: 150
    implicitHeight: count > 0 ? panelHeight : 0

    Repeater {
        model: counters.rows

        Bound {
            required node

            width: counters.width
            height: counters.panelHeight

            Panel {
                anchors.fill: parent

                ColumnLayout {
                    anchors { fill: parent; margins: 10; topMargin: 6; bottomMargin: 6 }
                    spacing: 0

                    Counter { kind: "design"; key: "common_design" }
                    Counter { kind: "technology"; key: "common_technology" }
                    Counter { kind: "bugs"; key: "production_bugs" }
                }
            }
        }
    }
}
