import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// One kind of points between its two bars, which grow outwards.
Bound {
    id: points

    property string kind
    property alias key: caption.key

    bind: kind
    Layout.fillWidth: true
    Layout.fillHeight: true

    RowLayout {
        anchors.fill: parent

        ProgressBar { bind: "left"; Layout.fillWidth: true; implicitHeight: 10; rotation: 180 }
        Item {
            implicitWidth: 96
            implicitHeight: 33

            Caption { id: caption; width: parent.width; size: Theme.smallSize; align: Text.AlignHCenter }
            Amount { bind: "points"; kind: points.kind; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
        }
        ProgressBar { bind: "right"; Layout.fillWidth: true; implicitHeight: 10 }
    }
}
