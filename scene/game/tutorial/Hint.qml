import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"

// A block of the tutorial that points at a part of the game screen.
Bound {
    id: hint

    // What leads on: the card's button, a tap on the target, or time.
    enum Step { Read, Tap, Wait }

    property int step: Hint.Read
    property alias targets: spotlight.targets
    property alias radius: spotlight.radius
    property alias picture: card.picture
    property alias titleKey: card.titleKey
    property alias messageKey: card.messageKey
    readonly property bool above: spotlight.y > height / 2
    readonly property string nextBind: step === Hint.Wait ? "" : "next"

    anchors.fill: parent

    Spotlight { id: spotlight; dims: hint.step !== Hint.Wait }
    Pressable { bind: hint.nextBind; when: hint.step === Hint.Tap; anchors.fill: spotlight }

    Icon {
        id: arrow
        anchors.horizontalCenter: spotlight.horizontalCenter
        y: hint.above ? spotlight.y - height - 2 : spotlight.y + spotlight.height + 2
        name: hint.above ? "arrow_downward" : "arrow_upward"
        size: 26
        color: Theme.warning
    }

    MentorCard {
        id: card

        readonly property real besideArrow: hint.above ? arrow.y - height - 2 : arrow.y + arrow.height + 2

        x: Math.max(Theme.margin, Math.min(arrow.x + (arrow.width - width) / 2, hint.width - width - Theme.margin))
        // While there is something to watch, it keeps out of the way.
        y: hint.step === Hint.Wait ? hint.height - height - Theme.gap : Math.min(besideArrow, hint.height - height - Theme.gap)
        width: hint.step === Hint.Wait ? 660 : implicitWidth
        minimumHeight: hint.step === Hint.Wait ? 76 : 104
        pictureWidth: hint.step === Hint.Wait ? 92 : 124

        Button {
            bind: hint.nextBind
            when: hint.step === Hint.Read
            Layout.minimumWidth: 100
            tone: Button.Primary
            key: "common_next"
        }
    }
}
