import QtQuick
import QtQuick.Layouts

// An icon over its caption or, in a bar as low as a header, beside it.
Pressable {
    id: tab

    property alias icon: glyph.name
    property alias key: caption.key
    property alias textBind: caption.bind
    property bool lit: selected
    readonly property bool beside: height < 38
    readonly property bool holdsText: true
    readonly property color ink: lit ? Theme.text : interactable ? Theme.secondary : Theme.disabled

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 100

    // A press fades in and out, but the chosen tab changes at once.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius - 2
        color: Theme.accentDeep
        opacity: tab.down && !tab.lit ? 0.4 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.motion / 2 } }
    }
    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        radius: Theme.radius - 2
        color: Theme.accentDeep
        opacity: tab.lit ? 1 : 0
    }

    Icon {
        id: glyph
        x: tab.beside ? caption.x - width - 5 : (parent.width - width) / 2
        y: (parent.height - height) / 2 - (tab.beside ? 0 : 8)
        size: tab.beside ? 17 : 20
        color: tab.ink
    }

    Label {
        id: caption

        readonly property real iconRoom: tab.beside ? glyph.width + 5 : 0

        x: (parent.width + iconRoom - width) / 2
        y: (parent.height - height) / 2 + (tab.beside ? 0 : 11)
        width: Math.min(implicitWidth, tab.width - iconRoom - 6)
        size: tab.beside ? Theme.labelSize : Theme.smallSize
        weight: Font.DemiBold
        color: tab.ink
    }
}
