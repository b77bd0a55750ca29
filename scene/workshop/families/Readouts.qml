import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"

// The figures that follow a design, side by side, each over its bar.
BoundList {
    id: readouts

    implicitHeight: 64

    Panel { anchors.fill: parent }

    RowLayout {
        anchors { fill: parent; margins: 10; topMargin: 8 }
        spacing: Theme.gap

        Repeater {
            model: readouts.rows

            Bound {
                required node
                Layout.fillWidth: true
                Layout.fillHeight: true

                Caption { bind: "caption"; width: parent.width; size: Theme.smallSize }
                Figure { bind: "value"; y: 16; width: parent.width; size: 15 }
                ProgressBar { bind: "bar"; anchors.bottom: parent.bottom; width: parent.width }
            }
        }
    }
}
