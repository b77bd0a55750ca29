import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// One reviewer's face, grade and words.
Bound {
    id: card

    readonly property bool roomy: height > 190
    readonly property bool tall: height > 260

    Panel {
        anchors.fill: parent

        ColumnLayout {
            anchors { fill: parent; margins: 12 }
            spacing: card.roomy ? 12 : Theme.gap

            RowLayout {
                spacing: 10

                Picture { bind: "icon"; Layout.preferredWidth: card.roomy ? 84 : 72; Layout.preferredHeight: Layout.preferredWidth }

                ColumnLayout {
                    spacing: 1

                    Figure { bind: "name"; Layout.fillWidth: true }
                    Caption { bind: "magazine"; Layout.fillWidth: true; size: Theme.smallSize }
                    RowLayout {
                        Layout.topMargin: 4
                        spacing: 4

                        Stars { bind: "stars"; size: card.roomy ? 12 : 13 }
                        Figure { bind: "grade"; Layout.fillWidth: true; size: 22; align: Text.AlignRight }
                    }
                }
            }

            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.controlRadius
                color: Theme.raised

                // The tip of the speech bubble, under the face.
                Rectangle { x: 30; y: -4; width: 12; height: 12; rotation: 45; color: parent.color; antialiasing: true }
                Label {
                    bind: "text"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                    size: card.tall ? 18 : card.roomy ? 15 : 13
                    lines: card.tall ? 5 : 3
                }
            }
        }
    }
}
