import QtQuick
import Corvane

// Plain text from `bind`, `key` or `text`. Given less width than it needs, it wraps if it may, then shrinks.
BoundText {
    id: label

    // The most lines to wrap into; 0 is any number.
    property int lines: 1
    property int align: Text.AlignLeft
    // For names that a player typed, which may end in an ellipsis.
    property bool mayElide: false

    readonly property real lineHeight: Math.ceil(size * 1.25)
    // What the driver's audit looks at.
    readonly property bool cut: !mayElide && (glyphs.truncated || glyphs.contentWidth > width + 1
        || lines > 1 && glyphs.contentHeight > glyphs.height + 1)
    readonly property rect inkRect: {
        const slack = width - glyphs.contentWidth;
        const inkHeight = glyphs.lineCount * glyphs.fontInfo.pixelSize * 1.1;
        return Qt.rect(align === Text.AlignLeft ? 0 : align === Text.AlignRight ? slack : slack / 2,
                       (height - inkHeight) / 2, glyphs.contentWidth, inkHeight);
    }

    size: Theme.labelSize
    color: Theme.text
    implicitWidth: naturalWidth
    implicitHeight: lines === 1 ? lineHeight : Math.max(1, Math.min(glyphs.lineCount, lines || 100)) * lineHeight

    Text {
        id: glyphs

        // These scripts come with taller lines than Latin, and sit lower in them.
        readonly property bool eastAsian: /[\u2E80-\uFFEF]/.test(text)
        // Chinese, Japanese and Korean may break between any two characters, which leaves a short name with
        // one character on a line of its own. One that fits when shrunk stays whole.
        readonly property bool keepWhole: label.lines !== 1 && eastAsian && !/[\s、。，．・：！？]/.test(text)
            && whole.advanceWidth * minimumPixelSize / label.size <= label.width

        anchors.verticalCenterOffset: eastAsian ? -0.1 * label.size : 0
        anchors.verticalCenter: parent.verticalCenter
        anchors.alignWhenCentered: false
        width: label.width
        height: label.lines === 1 ? 2 * label.size : (label.lines || 100) * label.size * 1.3 + 2
        text: label.text
        textFormat: Text.PlainText
        color: label.ink
        font: label.font
        horizontalAlignment: label.align
        verticalAlignment: Text.AlignVCenter
        wrapMode: label.lines === 1 || keepWhole ? Text.NoWrap : Text.WordWrap
        lineHeight: eastAsian ? 0.88 : 1
        fontSizeMode: label.lines === 1 || keepWhole ? Text.HorizontalFit : Text.Fit
        minimumPixelSize: Math.min(label.size - 2, Theme.smallSize)
        elide: label.lines === 1 || label.mayElide ? Text.ElideRight : Text.ElideNone
    }

    TextMetrics {
        id: whole

        font: label.font
        text: glyphs.eastAsian && label.lines !== 1 ? label.text : ""
    }
}
