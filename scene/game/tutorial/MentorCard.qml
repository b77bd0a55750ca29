import QtQuick
import QtQuick.Layouts
import "../../controls"

// A picture beside what the mentor has to say. Its children, such as a button, follow the words.
Panel {
    id: card

    default property alias content: footer.data
    property alias picture: portrait.name
    property real pictureWidth: 124
    property alias titleKey: title.key
    property alias titleSize: title.size
    property alias messageKey: message.key
    property alias messageSize: message.size
    property real minimumHeight: 104
    property real padding: 12

    implicitWidth: 470
    implicitHeight: Math.max(minimumHeight, words.implicitHeight + 2 * padding)
    radius: Theme.radius + 2
    border { width: 1; color: Theme.raised }

    Portrait { id: portrait; x: 7; y: 7; width: card.pictureWidth; height: parent.height - 14 }

    ColumnLayout {
        id: words
        anchors { fill: parent; margins: card.padding; leftMargin: portrait.x + portrait.width + card.padding + 2 }
        spacing: card.padding / 3

        Title { id: title; Layout.fillWidth: true; size: 15; lines: 2 }
        Caption { id: message; Layout.fillWidth: true; size: 13; lines: 0 }
        Item { Layout.fillHeight: true }
        RowLayout {
            id: footer
            Layout.fillHeight: false
            spacing: 14

            ProgressBar { bind: "/game/tutorial/progress"; Layout.fillWidth: true; implicitWidth: 40; implicitHeight: 4 }
        }
    }
}
