import QtQuick
import QtQuick.Layouts
import Corvane

// Draws a `Warning`: a card over a dimmed screen, with its children in a column and `buttons` in a row below.
// It fills its parent, so place it where that is the whole screen.
Bound {
    id: popup

    default property alias content: body.data
    property alias buttons: buttons.data
    property alias titleKey: title.key
    property alias titleBind: title.bind
    property alias messageKey: message.key
    property alias messageBind: message.bind
    property alias icon: badge.name
    property alias iconColor: badge.color
    // An illustration at the card's left.
    property alias sprite: picture.sprite
    property alias spriteBind: picture.bind
    // The button that a cross in the corner presses, if there is to be one.
    property string closeBind
    // The button that a tap anywhere else presses, if there is to be one.
    property string tapBind
    property real cardWidth: sprite === "" ? 380 : 500

    anchors.fill: parent
    z: 10

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Shield {}
    Pressable { bind: popup.tapBind; when: popup.tapBind !== ""; anchors.fill: parent }

    Panel {
        anchors.centerIn: parent
        width: popup.cardWidth
        height: layout.implicitHeight + 32
        scale: 0.94 + 0.06 * popup.opacity
        radius: Theme.radius + 4
        border { width: 1; color: Theme.raised }

        RowLayout {
            id: layout
            x: 18
            y: 16
            width: parent.width - 36
            spacing: 16

            Picture { id: picture; when: sprite !== ""; Layout.preferredWidth: 150; Layout.preferredHeight: 130 }

            ColumnLayout {
                spacing: 10

                RowLayout {
                    spacing: Theme.gap

                    Icon { id: badge; visible: name !== ""; size: 22; color: Theme.followers }
                    Title { id: title; Layout.fillWidth: true; lines: 2 }
                    IconButton {
                        bind: popup.closeBind
                        when: popup.closeBind !== ""
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 30
                        icon: "close"
                        iconSize: 18
                    }
                }
                Caption { id: message; when: text !== ""; Layout.fillWidth: true; size: 13; lines: 0 }
                ColumnLayout { id: body; visible: children.length > 0; Layout.fillWidth: true; spacing: Theme.gap }
                RowLayout { id: buttons; visible: children.length > 0; Layout.topMargin: 4; spacing: Theme.gap }
            }
        }
    }
}
