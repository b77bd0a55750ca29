import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// Training: each skill of one person, with the price of its next level.
Popup {
    component Course: RowLayout {
        id: course

        property string kind

        spacing: 10

        SkillBar { bind: "card/" + course.kind; kind: course.kind; named: true; Layout.fillWidth: true }
        Item {
            implicitWidth: 20
            implicitHeight: 20

            Bound { bind: course.kind + "/raised"; Icon { name: "keyboard_double_arrow_up"; color: Theme.goodText } }
        }
        PriceButton { bind: course.kind + "/buy"; Layout.preferredWidth: 164; icon: "add" }
    }

    cardWidth: 480
    icon: "school"
    titleKey: "workers_training"
    closeBind: "close"

    RowLayout {
        spacing: 6

        Bound { bind: "card"; Layout.fillWidth: true; implicitHeight: 48; Person { anchors.fill: parent } }
        AmountPill { bind: "../money"; color: Theme.well }
        AmountPill { bind: "../research"; kind: "research"; color: Theme.well }
    }
    Course { kind: "research" }
    Course { kind: "design" }
    Course { kind: "technology" }
}
