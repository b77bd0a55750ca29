import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// One family's research: the tabs down the left, and the chosen page. Its children go under the tabs.
Item {
    id: branch

    property string family
    default property alias gauges: gauges.data
    readonly property real tabsHeight: tabs.count * Math.max(Theme.touch, Math.min(58, (height - 170 - gauges.room) / tabs.count || 0))

    Panel { id: rail; width: 168; height: parent.height }

    BoundList {
        id: tabs
        bind: "tabs"
        anchors { left: rail.left; right: rail.right; top: rail.top; margins: 4 }
        // Where there is no room for the picture, the tabs share what is left.
        height: picture.when ? branch.tabsHeight : rail.height - 8 - gauges.room

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Repeater {
                model: tabs.rows
                BranchTab { required node }
            }
        }
    }

    Picture {
        id: picture
        anchors { fill: rail; margins: 4; topMargin: branch.tabsHeight + 8; bottomMargin: 4 + gauges.room }
        when: height > 56
        sprite: "illustrations/" + branch.family + ".svg"
    }

    ColumnLayout {
        id: gauges

        readonly property real room: implicitHeight > 0 ? implicitHeight + Theme.margin : 0

        anchors { left: rail.left; right: rail.right; bottom: rail.bottom; margins: Theme.margin }
        spacing: 3
    }

    BoundList {
        id: pages
        bind: "pages"
        anchors { fill: parent; leftMargin: rail.width + Theme.gap }

        Repeater {
            model: pages.rows
            ImprovementPage { required node }
        }
    }
}
