import QtQuick
import QtQuick.Layouts
import "../controls"

// The game's own commercial, over everything else: the six families take turns while the countdown runs.
Item {
    id: screen

    readonly property var families: ["smartphone", "headphones", "smartwatch", "laptop", "television", "vr"]
    readonly property int turn: Math.min(families.length - 1, Math.floor(progress.value * families.length))

    Backdrop {}
    Glow { anchors { fill: stage; margins: -90 } }

    IconButton { bind: "close"; x: parent.width - width - Theme.margin; y: Theme.gap; icon: "close" }

    Item {
        id: stage
        anchors { left: parent.left; right: words.left; top: parent.top; bottom: parent.bottom; margins: 40 }

        Repeater {
            model: screen.families

            Item {
                required property int index
                required property string modelData

                anchors.fill: parent
                opacity: index === screen.turn ? 1 : 0
                scale: 0.9 + 0.1 * opacity

                Behavior on opacity { NumberAnimation { duration: Theme.motion } }
                Picture { anchors.fill: parent; sprite: "illustrations/" + parent.modelData + ".svg" }
            }
        }
    }

    ColumnLayout {
        id: words
        anchors { right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter }
        width: 290
        spacing: 10

        Caption { key: "advert_title"; Layout.fillWidth: true; color: Theme.followers; weight: Font.Bold }
        Title { key: "advert_slogan"; Layout.fillWidth: true; Layout.bottomMargin: 10; size: 24; lines: 3 }

        Panel {
            Layout.fillWidth: true
            implicitHeight: countdown.implicitHeight + 28

            ColumnLayout {
                id: countdown
                anchors { fill: parent; margins: 14 }
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap

                    Icon { name: "redeem"; size: 24; color: Theme.warning }
                    Figure { key: "advert_countdown"; Layout.fillWidth: true }
                    Figure { bind: "seconds"; size: 24 }
                }
                ProgressBar { id: progress; bind: "progress"; Layout.fillWidth: true }
                Caption { key: "advert_hint"; Layout.fillWidth: true; lines: 2 }
            }
        }
    }
}
