import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

StageFrame {
    titleKey: creation.shown ? "savings_new" : "savings_title"

    Bound {
        bind: "slots"
        anchors.fill: parent

        RowLayout {
            anchors.centerIn: parent
            width: parent.width
            height: Math.min(parent.height, 480)
            spacing: Theme.margin

            Repeater {
                model: 3

                SlotCard {
                    required property int index

                    bind: String(index)
                    number: index + 1
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }
    }

    CreationPage { id: creation; bind: "creation"; anchors.fill: parent }

    overlays: Question {
        bind: "slots/deletion"
        icon: "delete"
        titleKey: "savings_delete_title"
        messageBind: "question"
        confirmKey: "savings_delete"
    }
}
