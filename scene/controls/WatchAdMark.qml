import QtQuick

// The foot of a card that starts an advert. It looks like a button, but the whole card takes the press.
Rectangle {
    id: mark

    property alias size: caption.size
    readonly property bool holdsText: true

    radius: Math.min(Theme.controlRadius, height / 2.6)
    color: Theme.accentDeep

    Row {
        anchors.centerIn: parent
        spacing: 4

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; name: "play_circle_filled"; size: caption.size + 4 }
        Label { id: caption; key: "common_watch_ad"; width: Math.min(implicitWidth, mark.width - glyph.width - 12); size: 13; weight: Font.DemiBold }
    }
}
