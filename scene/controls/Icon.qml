import QtQuick

// A Material icon by its name, such as "arrow_back".
Item {
    id: icon

    property string name
    property real size: 20
    property color color: Theme.text
    // A name that the font does not know is spelt out letter by letter.
    readonly property bool unknownIcon: name !== "" && Math.abs(glyph.contentWidth - size) > size / 2

    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        text: icon.name
        textFormat: Text.PlainText
        color: icon.color
        font.family: "Material Icons"
        font.pixelSize: Math.max(1, icon.size)
        font.hintingPreference: Font.PreferNoHinting
    }
}
