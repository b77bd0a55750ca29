import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// A company on a board. The own company's row is lit.
Bound {
    height: 42

    component Medal: Bound {
        id: medal

        property color metal
        property alias place: number.text

        anchors.centerIn: parent
        width: 26
        height: 26

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border { width: 2; color: Qt.lighter(medal.metal, 1.3) }
            gradient: Gradient {
                GradientStop { position: 0; color: medal.metal }
                GradientStop { position: 1; color: Qt.darker(medal.metal, 1.25) }
            }
        }
        Figure { id: number; anchors.centerIn: parent; size: 13; color: Theme.background }
    }

    Flag { id: own; bind: "own" }
    Flag { id: last; bind: "last" }

    Rectangle { visible: own.shown; anchors { fill: parent; margins: 1 } radius: Theme.controlRadius; color: Theme.accentDeep }
    Rectangle {
        visible: !own.shown && !last.shown
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 58; rightMargin: 6 }
        height: 1
        color: Theme.raised
        opacity: 0.6
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 4; rightMargin: Theme.margin }
        spacing: 10

        Item {
            implicitWidth: Math.max(44, place.implicitWidth)
            Layout.fillHeight: true

            Figure { id: place; bind: "place"; anchors.centerIn: parent; color: own.shown ? Theme.text : Theme.secondary }
            Medal { bind: "medals/gold"; metal: "#FFC83D"; place: "1" }
            Medal { bind: "medals/silver"; metal: "#C9D2E3"; place: "2" }
            Medal { bind: "medals/bronze"; metal: "#E09A62"; place: "3" }
        }
        LogoBadge { size: 30 }
        Label { bind: "name"; Layout.fillWidth: true; size: 13; weight: own.shown ? Font.Bold : Font.Medium; mayElide: true }
        Figure { bind: "score"; Layout.maximumWidth: 120; mayElide: true }
    }
}
