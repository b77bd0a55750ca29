import QtQuick
import QtQuick.Layouts

// The caption of a group of rows, after its icon if it has one, with a rule to the end of the line.
RowLayout {
    property alias icon: glyph.name
    property alias key: caption.key
    property alias textBind: caption.bind

    spacing: 6

    Icon { id: glyph; visible: name !== ""; size: 16; color: Theme.followers }
    Label { id: caption; size: 13; weight: Font.Bold; color: Theme.followers }
    Rectangle { Layout.fillWidth: true; Layout.leftMargin: 4; implicitHeight: 1; color: Theme.raised }
}
