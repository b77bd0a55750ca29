import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The family chooser, with each family's workshop and the own system's over it.
Item {
    component Workshop: Page {
        property string file

        anchors.fill: parent
        kept: false
        source: Qt.resolvedUrl(file)
    }

    StageFrame {
        visible: branch.shown
        titleKey: "game_workshop"
        trailing: [
            AmountPill { bind: "money"; kind: "money" },
            AmountPill { bind: "research"; kind: "research" }
        ]

        Bound {
            id: branch
            bind: "branch"
            anchors.fill: parent

            GridLayout {
                anchors.fill: parent
                columns: 3
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                FamilyTile { bind: "smartphone"; key: "workshop_smartphone" }
                FamilyTile { bind: "headphones"; key: "workshop_headphones" }
                FamilyTile { bind: "smartWatch"; key: "workshop_smart_watch" }
                FamilyTile { bind: "laptop"; key: "workshop_laptop" }
                FamilyTile { bind: "television"; key: "workshop_television" }
                FamilyTile { bind: "vr"; key: "workshop_vr" }
            }
        }
    }

    Workshop { bind: "smartphone"; file: "smartphone/WorkshopSmartphone.qml"; when: !os.shown }
    Workshop { id: os; bind: "os"; file: "os/WorkshopOS.qml" }
    Workshop { bind: "headphones"; file: "families/WorkshopHeadphones.qml" }
    Workshop { bind: "smartWatch"; file: "families/WorkshopSmartWatch.qml" }
    Workshop { bind: "television"; file: "families/WorkshopTelevision.qml" }
    Workshop { bind: "laptop"; file: "families/WorkshopLaptop.qml" }
    Workshop { bind: "vr"; file: "families/WorkshopVR.qml" }

    TeamBusyNotice {}
}
