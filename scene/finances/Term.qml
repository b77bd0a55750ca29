import QtQuick
import QtQuick.Layouts
import "../controls"

// One condition of a loan: its name at the left and its figure at the right.
RowLayout {
    id: term

    property alias icon: glyph.name
    property alias key: caption.key
    property alias bind: figure.bind
    property int size: Theme.labelSize
    property bool alarming: false

    spacing: 0

    Icon { id: glyph; size: term.size + 3; color: caption.color }
    Caption { id: caption; size: term.size; color: term.alarming ? Theme.badText : Theme.secondary; Layout.fillWidth: true; Layout.leftMargin: 6 }
    Figure { id: figure; size: term.size; color: term.alarming ? Theme.badText : Theme.text }
}
