import QtQuick
import QtQuick.Layouts
import Corvane

// A row of `Tab`s of equal width. Bind it to a `Submenu`, or leave it unbound around plain buttons.
Bound {
    default property alias tabs: row.data

    implicitWidth: row.implicitWidth + 8
    implicitHeight: 50

    Panel { anchors.fill: parent; radius: Theme.radius + 2 }

    RowLayout {
        id: row
        anchors { fill: parent; margins: 4 }
        spacing: 0
    }
}
