import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"

// The tutorial's block on the workers screen: the mentor takes the place of the `sidebar`, beside the candidates.
Bound {
    id: hint

    required property Item sidebar
    property alias targets: spotlight.targets

    Spotlight { id: spotlight; padding: 4 }
    Flag { id: oneLeft; bind: "oneLeft" }

    Panel {
        y: (hint.sidebar.height - height) / 2
        width: hint.sidebar.width - 4
        height: column.height + 24
        border { width: 1; color: Theme.raised }

        ColumnLayout {
            id: column
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6

            Portrait { Layout.fillWidth: true; implicitHeight: 140; Layout.bottomMargin: 4 }
            Title { key: oneLeft.shown ? "tutorial_hiring_one_title" : "tutorial_hiring_title"; Layout.fillWidth: true; size: 15; lines: 2 }
            Caption { key: "tutorial_hiring"; Layout.fillWidth: true; size: 13; lines: 0 }
        }
    }
}
