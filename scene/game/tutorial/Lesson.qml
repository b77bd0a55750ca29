import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"

// A block of the tutorial that is a popup: a large picture, a few words and the one button.
Bound {
    id: lesson

    property alias picture: card.picture
    property alias titleKey: card.titleKey
    property alias messageKey: card.messageKey
    property alias buttonKey: next.key
    property alias icon: next.icon
    property bool festive

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    MentorCard {
        id: card
        anchors.centerIn: parent
        width: 580
        scale: 0.94 + 0.06 * lesson.opacity
        pictureWidth: 230
        minimumHeight: 204
        padding: 18
        titleSize: 20
        messageSize: Theme.figureSize

        Button {
            id: next
            bind: "next"
            Layout.minimumWidth: 130
            Layout.preferredHeight: Theme.touch
            tone: Button.Primary
            key: "common_next"
        }
    }

    Confetti { x: card.x + 7; y: card.y + 7; width: card.pictureWidth; height: card.height - 14; playing: lesson.festive && lesson.shown }
}
