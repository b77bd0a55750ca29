import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The choice between repairs and carrying on, each with its price.
Popup {
    cardWidth: 660
    sprite: "illustrations/dilemma.svg"
    icon: "report_problem"
    iconColor: Theme.warning
    titleKey: "incidents_dilemma"
    messageBind: "description"

    // One segment of an option's price. An amount of nothing is hidden.
    component Part: Bound {
        id: part

        property alias kind: amount.kind
        property alias color: amount.color

        bind: kind
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: amount.implicitWidth

        Amount { id: amount; anchors.centerIn: parent; bind: "../" + part.kind; size: 13; color: Theme.badText }
    }

    component Option: Pressable {
        id: option

        property alias icon: glyph.name
        property alias key: caption.key
        property alias parts: parts.data

        Layout.fillWidth: true
        implicitHeight: 72

        Panel {
            anchors.fill: parent
            radius: Theme.controlRadius
            color: Qt.lighter(Theme.raised, option.down ? 1.2 : 1)

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                spacing: 6

                Icon { id: glyph; size: 17; color: Theme.followers }
                Figure { id: caption; width: Math.min(implicitWidth, option.width - 36); size: 13 }
            }
            Rectangle {
                anchors { fill: parent; margins: 6; topMargin: 36 }
                visible: parts.implicitWidth > 0
                radius: Theme.controlRadius - 3
                color: Theme.well
            }
            RowLayout { id: parts; anchors { fill: parent; margins: 6; topMargin: 36 } spacing: 0 }
        }
    }

    RowLayout {
        spacing: 14

        Caption { key: "incidents_balance" }
        Amount { bind: "money"; size: 13 }
        Amount { bind: "followers"; kind: "followers"; size: 13 }
        Amount { bind: "research"; kind: "research"; size: 13 }
    }

    buttons: [
        Option { bind: "repair"; Layout.preferredWidth: 180; icon: "build"; key: "incidents_repair"; parts: Part {} },
        Option {
            bind: "continue"
            Layout.preferredWidth: 270
            icon: "precision_manufacturing"
            key: "incidents_continue"
            parts: [Part {}, Part { kind: "followers" }, Part { kind: "research"; color: Theme.goodText }]
        }
    ]
}
