import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"

// The icon and caption of the enclosing `ParameterSection`, with a rule to the end of the line.
RowLayout {
    height: 28
    spacing: 6

    BoundText { id: icon; bind: "icon"; when: false }
    Icon { name: icon.text; size: 16; color: Theme.followers }
    Label { bind: "caption"; size: 13; weight: Font.Bold; color: Theme.followers }
    Rectangle { Layout.fillWidth: true; Layout.leftMargin: 4; height: 1; color: Theme.raised }
}
