import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// Asks before a worker is fired.
Question {
    cardWidth: 440
    icon: "person_remove"
    titleKey: "workers_fire_question"
    messageKey: "workers_fire_hint"
    confirmKey: "workers_fire"

    Bound {
        bind: "card"
        Layout.fillWidth: true
        implicitHeight: 70

        Panel {
            anchors.fill: parent
            color: Theme.well

            Person { x: 10; width: skills.x - 2 * x; anchors.verticalCenter: parent.verticalCenter }
            Skills { id: skills; width: 150; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } }
        }
    }
}
