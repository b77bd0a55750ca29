import QtQuick
import QtQuick.Layouts
import "../../controls"
import "../../view3d"
import "../pages"

// Draws a `FamilyPages`: the model or the design's picture over the readouts, beside the pages.
CreationFrame {
    id: creation

    required property var designPages
    required property string helpKey

    tools: IconButton { bind: "help"; icon: "help_outline"; tone: Button.Quiet; height: 32; radius: 16 }

    tabs: [
        Repeater {
            model: creation.designPages

            Tab {
                required property var modelData
                bind: modelData.name
                icon: modelData.icon
                key: modelData.key
            }
        },
        Tab { bind: "production"; icon: "factory"; key: "workshop_tab_produce" }
    ]

    Repeater {
        model: creation.designPages

        SpreadPage {
            required property var modelData
            bind: modelData.name
        }
    }
    ProductionPage { bind: "production" }

    showcase: ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Flag { id: design; bind: "design" }

            Picture { bind: "picture"; when: !design.shown; anchors.fill: parent }
            ModelStand {
                ModelView { bind: "modelArea/model"; anchors.fill: parent }
            }
        }

        Readouts { bind: "readouts"; when: count > 0; Layout.fillWidth: true }
    }

    overlays: [
        Notice {
            bind: "info"
            spriteBind: "../picture"
            titleKey: "creation_help_title"
            messageKey: creation.helpKey
        },
        Question {
            bind: "warning"
            icon: "restart_alt"
            titleKey: "creation_discard_title"
            messageKey: "creation_discard_message"
            confirmKey: "creation_discard"
            cancelBind: "close"
        }
    ]
}
