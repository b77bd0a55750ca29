import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The average of the grades on a medal, with the press's verdict.
Bound {
    id: summary

    readonly property color tone: stars.value >= 6.95 ? Theme.goodText : stars.value >= 4.95 ? Theme.warning : Theme.badText

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        spacing: 6

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: width - 20

            Glow { anchors { fill: parent; margins: -10 } }
            Confetti { anchors.fill: parent; playing: summary.shown && stars.value >= 6.95 }

            Rectangle {
                anchors.centerIn: parent
                width: 112
                height: width
                radius: width / 2
                color: Theme.well
                border { width: 5; color: summary.tone }

                Figure { bind: "average"; anchors.centerIn: parent; size: 42 }
            }
        }

        Title { bind: "verdict"; Layout.fillWidth: true; size: 19; align: Text.AlignHCenter; color: summary.tone }
        Stars { id: stars; bind: "stars"; Layout.alignment: Qt.AlignHCenter; size: 17 }
        Caption { key: "review_average"; Layout.fillWidth: true; align: Text.AlignHCenter }
    }
}
