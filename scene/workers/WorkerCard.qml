import QtQuick
import Corvane
import "../controls"

// A person in a list. Its children go where the card's main button is, beside the skills.
Bound {
    id: card

    default property alias action: action.data
    // An item for the top right corner.
    property alias corner: corner.data
    readonly property bool tall: height > 160

    Panel {
        anchors.fill: parent

        Person { x: 10; y: 9; width: corner.x - x - 4; height: card.tall ? 54 : 44 }
        Row { id: corner; anchors { top: parent.top; right: parent.right; margins: 10 } spacing: 6 }
        Skills { named: card.tall; x: 12; width: action.x - x - 10; anchors { bottom: parent.bottom; bottomMargin: 9 } }
        Item {
            id: action
            anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
            width: 108
            height: Theme.touch
        }
    }
}
