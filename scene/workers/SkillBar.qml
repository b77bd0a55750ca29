import QtQuick
import Corvane
import "../controls"

// One skill of a card, named by `kind`: its icon, its bar and its number, and if `named` its name above.
Bound {
    id: skill

    property string kind
    property bool named: false

    bind: kind
    implicitHeight: named ? 28 : 16

    Icon { id: icon; y: (16 - height) / 2; size: 15; name: Theme.kinds[skill.kind].icon; color: Theme.kinds[skill.kind].color }
    Loader {
        active: skill.named
        anchors { left: icon.right; leftMargin: 5; right: number.left }
        sourceComponent: Caption {
            key: ({ research: "common_research", design: "common_design", technology: "common_technology" })[skill.kind]
        }
    }
    Figure { id: number; bind: "value"; anchors.right: parent.right; width: 28; height: 16; size: 13; align: Text.AlignRight }
    ProgressBar {
        bind: "bar"
        x: skill.named ? 0 : 21
        y: skill.named ? 20 : 5
        width: (skill.named ? parent.width : number.x - 2) - x
    }
}
