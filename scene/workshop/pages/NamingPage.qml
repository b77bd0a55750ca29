import QtQuick
import QtQuick.Layouts
import "../../controls"
import "../../devices"

// Draws a `NamingStage`: the name of the new device, beside the family's released ones.
StageFrame {
    id: page

    property alias sprite: picture.sprite
    // The text that the empty field shows, if it is not the usual one.
    property alias placeholderBind: field.placeholderBind
    // Items for the room between the picture and the name.
    property alias notice: notice.data

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Panel {
            Layout.preferredWidth: 300
            Layout.fillHeight: true

            ColumnLayout {
                anchors { fill: parent; margins: 14 }
                spacing: Theme.gap

                Picture { id: picture; Layout.fillWidth: true; Layout.fillHeight: true }
                ColumnLayout { id: notice; visible: children.length > 0; Layout.fillHeight: false }
                Caption { key: "workshop_name"; Layout.fillWidth: true }
                TextField { id: field; bind: "name"; placeholderKey: placeholderBind ? "" : "workshop_name_placeholder"; Layout.fillWidth: true }
                Button {
                    bind: "next"
                    key: "common_next"
                    icon: "arrow_forward"
                    tone: Button.Primary
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.touch
                }
            }
        }

        Outline {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CardList {
                id: devices
                bind: "devices"
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap
                delegate: DeviceCard {
                    required node
                    width: ListView.view.width
                }
            }

            EmptyState {
                when: devices.count === 0
                sprite: "illustrations/empty.svg"
                titleKey: "workshop_no_models"
                messageKey: "workshop_no_models_message"
            }
        }
    }
}
