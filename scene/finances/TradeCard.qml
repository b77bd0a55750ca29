import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// Selling or buying shares: a slider, its price and a button, or the reason why there is nothing to trade.
Bound {
    id: card

    property alias icon: glyph.name
    property color tint
    property alias titleKey: title.key
    property alias countKey: count.key
    property alias actionKey: action.key
    property alias noneKey: reason.key
    readonly property int figureSize: height > 230 ? 28 : 20

    Layout.fillWidth: true
    Layout.fillHeight: true

    Flag { id: none; bind: "none" }

    Panel {
        anchors.fill: parent

        ColumnLayout {
            anchors { fill: parent; margins: card.height > 230 ? 24 : card.height > 170 ? 16 : Theme.margin }
            spacing: 4

            RowLayout {
                spacing: 6

                Icon { id: glyph; color: card.tint }
                Title { id: title; Layout.fillWidth: true }
                Caption { id: count }
                Title { bind: "count"; color: card.tint }
            }
            Slider { bind: "slider"; when: !none.shown; Layout.fillWidth: true; Layout.fillHeight: true; color: card.tint }
            RowLayout {
                visible: !none.shown
                spacing: Theme.gap

                Title { bind: "percent"; size: card.figureSize; Layout.preferredWidth: 2.5 * size }
                Icon { name: "arrow_forward"; size: 18; color: Theme.secondary }
                Amount { bind: "price"; size: card.figureSize; Layout.fillWidth: true }
                Button { id: action; bind: "trade"; Layout.preferredWidth: 160; implicitHeight: Theme.touch; tone: Button.Primary }
            }
            Panel {
                visible: none.shown
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 6
                color: Theme.well

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 6

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "verified_user"; size: 28; color: Theme.disabled }
                    Caption { id: reason; width: parent.width; size: 13; align: Text.AlignHCenter; lines: 2 }
                }
            }
        }
    }
}
