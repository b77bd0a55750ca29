import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The founder on the left and the company on the right, each with a picture and a name.
Bound {
    component Identity: Panel {
        id: identity

        property string subject
        property alias icon: glyph.name
        property alias titleKey: title.key
        property alias placeholderKey: field.placeholderKey

        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: 10

            RowLayout {
                Icon { id: glyph; color: Theme.followers }
                Figure { id: title; Layout.fillWidth: true }
            }
            TextField { id: field; bind: identity.subject + "Name"; Layout.fillWidth: true }
            PictureCarousel { bind: identity.subject + "Icon"; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        height: Math.min(parent.height, 480)
        spacing: 10

        RowLayout {
            spacing: Theme.margin

            Identity { subject: "player"; icon: "person"; titleKey: "common_founder"; placeholderKey: "savings_player_name" }
            Identity { subject: "company"; icon: "apartment"; titleKey: "game_company"; placeholderKey: "savings_company_name" }
        }

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.margin

            Caption { key: "savings_creation_hint"; Layout.fillWidth: true; Layout.leftMargin: 4; size: 13; lines: 2 }
            Button { bind: "create"; implicitWidth: 240; implicitHeight: 44; tone: Button.Primary; icon: "flag"; key: "savings_create"; size: Theme.figureSize }
        }
    }
}
