import QtQuick
import QtQuick.Layouts
import "../../controls"
import "../../view3d"
import "../../workshop/pages"

// The ready-made first phone, laid out like the real workshop with two of its tabs.
Item {
    Backdrop {}
    Flag { id: naming; bind: "../10" }

    RowLayout {
        id: header
        x: Theme.margin
        y: Theme.gap
        // The settings button keeps its corner.
        width: parent.width - 2 * Theme.margin - Theme.touch - 2
        height: Theme.touch

        Title { key: "workshop_smartphone"; Layout.fillWidth: true }
        Balances {}
    }

    Glow { anchors { fill: model; margins: -10 } }
    ModelView {
        id: model
        bind: "phone"
        anchors { left: header.left; right: page.left; top: page.top; bottom: page.bottom; rightMargin: Theme.gap }
    }

    ColumnLayout {
        id: page

        readonly property real roomTop: header.y + header.height + 6
        readonly property real room: parent.height - roomTop - Theme.margin

        anchors { right: parent.right; rightMargin: Theme.margin }
        y: roomTop + (room - height) / 2
        width: Math.round(parent.width * 0.62)
        height: Math.min(room, 400)
        spacing: Theme.gap

        MentorCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            pictureWidth: page.height < 360 ? 130 : 190
            titleSize: Theme.titleSize
            messageSize: page.height < 360 ? 13 : Theme.figureSize
            titleKey: naming.shown ? "tutorial_naming_title" : "tutorial_layout_title"
            messageKey: naming.shown ? "tutorial_naming" : "tutorial_layout"
        }

        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: page.height < 360 ? 122 : 146

            RowLayout {
                visible: !naming.shown
                anchors { fill: parent; margins: 10 }
                spacing: Theme.gap

                Tile { key: "common_design"; kind: "design"; bind: "design" }
                Tile { key: "common_technology"; kind: "technology"; bind: "technology" }
                Tile { key: "common_cost"; bind: "cost" }
            }

            ColumnLayout {
                visible: naming.shown
                anchors { fill: parent; margins: 10 }
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap

                    Tile { key: "common_price"; bind: "price" }
                    Tile { key: "workshop_copies"; kind: "copies"; bind: "copies" }
                    Tile { key: "workshop_outlay"; bind: "outlay"; ink: Theme.warning }
                }
                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.gap

                    TextField { bind: "name"; placeholderKey: "workshop_name_placeholder"; Layout.fillWidth: true }
                    Button {
                        id: start
                        bind: "start"
                        Layout.preferredWidth: (page.width - 36) / 3
                        Layout.preferredHeight: Theme.touch
                        tone: Button.Primary
                        icon: "rocket_launch"
                        key: "workshop_start"
                    }
                }
            }
        }

        TabBar {
            Layout.fillWidth: true

            Tab { bind: "layout"; icon: "smartphone"; key: "workshop_tab_layout" }
            Tab { id: produce; bind: "production"; icon: "factory"; key: "workshop_tab_produce" }
        }
    }

    Spotlight { visible: !naming.shown; targets: [produce]; dims: false }
    Spotlight { visible: naming.shown; targets: [start]; dims: false; radius: Theme.controlRadius + padding }

    component Tile: Readout { Layout.fillHeight: true; size: naming.shown ? Theme.titleSize : 26 }
}
