pragma Singleton
import QtQuick

// Every colour, size and timing of the game's look. Lengths are in units of an 812 × 375 frame.
QtObject {
    readonly property color background: "#151B2B"
    readonly property color backgroundLight: "#1D2740"
    readonly property color panel: "#222C44"
    readonly property color raised: "#32405D"
    readonly property color well: "#141927"
    readonly property color scrim: "#C00A0D16"
    readonly property color accent: "#338CB0"
    // The accent under small white text.
    readonly property color accentDeep: "#27789A"
    readonly property color accentOnWhite: "#1B6482"
    readonly property color text: "#FFFFFF"
    readonly property color secondary: "#B4BED4"
    readonly property color disabled: "#8D9098"
    readonly property color good: "#02C639"
    readonly property color goodText: "#4BE37A"
    readonly property color warning: "#FFB100"
    readonly property color bad: "#ED3126"
    readonly property color badText: "#FF8A80"
    readonly property color badDeep: "#B8281F"
    readonly property color research: "#B79CFF"
    readonly property color followers: "#6CCBF0"

    // The icon and colour of each thing that is counted.
    readonly property var kinds: ({
        money: { icon: "monetization_on", color: good },
        followers: { icon: "groups", color: followers },
        research: { icon: "science", color: research },
        design: { icon: "brush", color: warning },
        technology: { icon: "memory", color: followers },
        bugs: { icon: "bug_report", color: badText },
        copies: { icon: "inventory_2", color: followers },
        rating: { icon: "star", color: warning },
        sales: { icon: "trending_up", color: goodText },
        time: { icon: "schedule", color: secondary }
    })

    readonly property int titleSize: 17
    readonly property int figureSize: 14
    readonly property int labelSize: 12
    readonly property int smallSize: 11

    readonly property real frameWidth: 812
    readonly property real frameHeight: 375
    readonly property real margin: 12
    readonly property real gap: 8
    readonly property real radius: 14
    readonly property real controlRadius: 10
    readonly property real controlHeight: 36
    readonly property real touch: 40
    readonly property int motion: 200

    // Device pixels in one unit, which the window sets so that pictures are drawn sharp.
    property real pixelsPerUnit: 1

    function picture(sprite: string): url {
        return sprite ? Qt.resolvedUrl("../../content/pictures/" + sprite) : "";
    }
}
