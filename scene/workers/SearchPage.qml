import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"
import "../game/tutorial"

// The candidates, and whether the office has room for one more.
Item {
    component Notice: Bound {
        property alias titleKey: title.key
        property alias messageKey: message.key
        property alias color: title.color

        Layout.fillWidth: true
        implicitHeight: message.y + message.height

        Figure { id: title; width: parent.width; lines: 2 }
        Caption { id: message; y: title.height + 4; width: parent.width; lines: 0 }
    }

    Sidebar {
        id: sidebar
        visible: !mentor.shown

        Picture { sprite: "illustrations/hire.svg"; Layout.fillWidth: true; Layout.fillHeight: true }
        Notice { bind: "room"; titleKey: "workers_room"; messageKey: "workers_room_hint" }
        Notice { bind: "full"; titleKey: "workers_full"; messageKey: "workers_full_hint"; color: Theme.warning }
    }

    WorkerGrid {
        id: grid
        anchors.left: sidebar.right

        delegate: WorkerCard {
            required node
            width: grid.cardWidth
            height: grid.cardHeight

            Flag { id: blocked; bind: "hire/blocked" }
            Button {
                bind: "hire"
                anchors.fill: parent
                tone: Button.Primary
                icon: blocked.shown ? "lock" : "person_add"
                iconSize: 16
                size: Theme.labelSize
                key: blocked.shown ? "workers_no_desk" : "workers_hire"
            }
            Page {
                bind: "hired"
                anchors.fill: parent

                StatusMark { key: "workers_hired" }
            }
        }
    }

    HiringHint { id: mentor; bind: "../tutorial"; sidebar: sidebar; targets: [grid] }
}
