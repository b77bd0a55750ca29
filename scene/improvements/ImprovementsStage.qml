import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

StageFrame {
    titleBind: "title"
    trailing: [
        AmountPill { bind: "money"; kind: "money" },
        AmountPill { bind: "research"; kind: "research" }
    ]

    BoundList {
        id: menu
        bind: "menu"
        anchors.fill: parent

        GridLayout {
            anchors.fill: parent
            columns: 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: menu.rows
                FamilyCard { required node }
            }
        }
    }

    Page { bind: "smartphone"; anchors.fill: parent; Branch { family: "smartphone" } }
    Page { bind: "headphones"; anchors.fill: parent; Branch { family: "headphones" } }
    Page { bind: "smartwatch"; anchors.fill: parent; Branch { family: "smartwatch" } }
    Page { bind: "laptop"; anchors.fill: parent; Branch { family: "laptop" } }
    Page { bind: "vr"; anchors.fill: parent; Branch { family: "vr" } }

    Page {
        bind: "television"
        anchors.fill: parent

        Branch {
            family: "television"

            Caption { key: "part_picture_quality"; Layout.fillWidth: true }
            ProgressBar { bind: "quality"; Layout.fillWidth: true; Layout.bottomMargin: 4 }
            Caption { key: "improvements_gaming"; Layout.fillWidth: true }
            ProgressBar { bind: "gaming"; Layout.fillWidth: true }
        }
    }
}
