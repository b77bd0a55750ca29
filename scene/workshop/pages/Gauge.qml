import QtQuick
import QtQuick.Layouts
import "../../controls"

// A `ValueBar` beside its icon and caption.
RowLayout {
    property alias bind: bar.bind
    property alias icon: glyph.name
    property alias key: caption.key

    Layout.fillWidth: true
    spacing: 6

    Icon { id: glyph; size: 16; color: Theme.secondary }
    Label { id: caption; Layout.preferredWidth: 90 }
    ProgressBar { id: bar; Layout.fillWidth: true; implicitHeight: 8 }
}
