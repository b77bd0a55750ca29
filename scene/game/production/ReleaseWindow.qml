import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"
import "../../view3d"

// Presents a finished device. It fills its parent, so place it where that is the whole screen.
Bound {
    id: release

    component Price: ColumnLayout {
        property alias key: caption.key
        property alias bind: figure.bind
        property alias color: figure.color

        Layout.preferredWidth: 100
        spacing: 0

        Caption { id: caption; Layout.fillWidth: true; Layout.leftMargin: 10 }
        Title { id: figure; Layout.fillWidth: true; Layout.leftMargin: 10 }
    }

    anchors.fill: parent
    z: 10

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Shield {}

    Panel {
        anchors.centerIn: parent
        width: 600
        height: 300
        scale: 0.9 + 0.1 * release.opacity
        radius: Theme.radius + 4
        border { width: 1; color: Theme.raised }

        Panel {
            id: showcase
            x: 10
            y: 10
            width: 250
            height: parent.height - 20
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.accentOnWhite }
                GradientStop { position: 1; color: Theme.background }
            }

            Glow { anchors.fill: parent }
            ModelPicture { bind: "model"; anchors { fill: parent; margins: 14 } }
            Confetti { anchors { fill: parent; margins: 10 } playing: release.shown }
        }

        ColumnLayout {
            anchors { fill: parent; margins: 18; topMargin: 16; leftMargin: showcase.width + 28 }
            spacing: Theme.gap

            RowLayout {
                spacing: 6

                Icon { name: "celebration"; size: 18; color: Theme.warning }
                Label { key: "release_title"; Layout.fillWidth: true; size: 13; weight: Font.DemiBold; color: Theme.warning }
            }
            Title { bind: "name"; Layout.fillWidth: true; Layout.topMargin: -6; size: 26; mayElide: true }

            RowLayout {
                spacing: Theme.gap

                Price { key: "common_cost"; bind: "cost" }
                Price { key: "common_price"; bind: "price"; color: Theme.goodText }
            }

            Bound {
                bind: "comparison"
                Layout.fillWidth: true
                implicitHeight: 88

                Flag { id: better; bind: "breakout" }
                Flag { id: worse; bind: "backlog" }
                Flag { id: mixed; bind: "mixed" }

                ComparedPoints { kind: "design"; key: "common_design"; width: (parent.width - Theme.gap) / 2 }
                ComparedPoints { kind: "technology"; key: "common_technology"; x: parent.width - width; width: (parent.width - Theme.gap) / 2 }

                RowLayout {
                    id: verdict

                    readonly property var look: better.shown ? { key: "release_better", icon: "trending_up", color: Theme.goodText }
                        : worse.shown ? { key: "release_worse", icon: "trending_down", color: Theme.badText }
                        : mixed.shown ? { key: "release_mixed", icon: "swap_vert", color: Theme.warning }
                        : { key: "release_waiting", icon: "campaign", color: Theme.secondary }

                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 10 }
                    spacing: 6

                    Icon { name: verdict.look.icon; size: 16; color: verdict.look.color }
                    Label { key: verdict.look.key; Layout.fillWidth: true; color: verdict.look.color }
                }
            }

            Button {
                bind: "reviews"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                tone: Button.Primary
                icon: "star"
                key: "release_reviews"
                size: Theme.figureSize
            }
        }
    }
}
