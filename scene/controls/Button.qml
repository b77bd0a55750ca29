import QtQuick

import Corvane

// A button with a caption (`key`, `text` or `textBind`), an icon or both. Selected, it turns white. An icon
// with a node of its own (`iconBind`) is faded by its nodes, and the caption and icon keep their colour.
Pressable {
    id: button

    enum Tone { Plain, Primary, Danger, Quiet }

    property int tone: Button.Plain
    property string icon
    property real iconSize: 18
    property alias key: caption.key
    property alias text: caption.text
    property alias textBind: caption.bind
    property alias size: caption.size
    property alias lines: caption.lines
    property real padding: 12
    property alias radius: ground.radius
    property alias iconBind: glyph.bind

    readonly property bool holdsText: true
    readonly property color ink: selected ? Theme.accentOnWhite
        : interactable || iconBind !== "" ? Theme.text : Theme.disabled
    readonly property real iconRoom: icon === "" ? 0 : iconSize + (caption.text === "" ? 0 : 6)

    implicitWidth: Math.max(Theme.touch, iconRoom + caption.implicitWidth + 2 * padding)
    implicitHeight: Theme.controlHeight

    Rectangle {
        id: ground

        readonly property color rest: button.selected ? Theme.text
            : !button.interactable ? Theme.well
            : [Theme.raised, Theme.accentDeep, Theme.badDeep, Theme.panel][button.tone]

        anchors.fill: parent
        radius: Theme.controlRadius
        color: button.down ? Qt.lighter(rest, 1.2) : rest
    }

    BoundImage {
        id: glyph
        x: (parent.width - button.iconRoom - caption.width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: button.iconSize
        height: button.iconSize
        color: button.ink

        Icon { anchors.fill: parent; name: button.icon; size: button.iconSize; color: glyph.ink }
    }

    Label {
        id: caption
        x: (parent.width + button.iconRoom - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, button.width - button.iconRoom - Math.min(12, 2 * button.padding)))
        size: 13
        weight: Font.DemiBold
        align: Text.AlignHCenter
        color: button.ink
    }
}
