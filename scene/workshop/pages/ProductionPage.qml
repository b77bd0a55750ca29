import QtQuick
import QtQuick.Layouts
import "../../controls"

// Draws a `ProductionPage`: the two sliders over what they come to.
Page {
    id: page

    component Setting: ColumnLayout {
        property alias icon: glyph.name
        property alias key: caption.key
        property alias hintKey: hint.key
        property alias figureBind: figure.bind
        property alias sliderBind: slider.bind

        spacing: 0

        RowLayout {
            spacing: 6

            Icon { id: glyph; size: 18; color: Theme.followers }
            Figure { id: caption; Layout.fillWidth: true }
            Figure { id: figure; size: Theme.titleSize }
        }
        Caption { id: hint; size: Theme.smallSize; Layout.fillWidth: true }
        Slider { id: slider; Layout.fillWidth: true }
    }

    anchors.fill: parent

    Item {
        Flag { id: blocked; bind: "../startBlocked" }

        ColumnLayout {
            anchors { fill: parent; topMargin: 6; bottomMargin: 8 }
            spacing: 2

            Setting { icon: "sell"; key: "workshop_markup"; hintKey: "workshop_markup_hint"; figureBind: "percent"; sliderBind: "markup" }
            Setting { icon: "inventory"; key: "workshop_copies"; hintKey: "workshop_copies_hint"; figureBind: "count"; sliderBind: "copies" }

            RowLayout {
                Layout.alignment: Qt.AlignBottom
                spacing: Theme.gap

                Readout { key: "common_cost"; bind: "cost" }
                Readout { key: "common_price"; bind: "price"; ink: Theme.goodText }
                Readout { key: "workshop_outlay"; bind: "outlay"; ink: blocked.shown ? Theme.badText : Theme.text }
            }
        }
    }
}
