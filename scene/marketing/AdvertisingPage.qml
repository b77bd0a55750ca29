import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The channels to study, and the two ladders of campaign upgrades.
RowLayout {
    component Ladder: Bound {
        property alias icon: glyph.name
        property alias key: title.key

        Layout.fillWidth: true
        Layout.fillHeight: true

        Panel {
            anchors.fill: parent

            ColumnLayout {
                anchors { fill: parent; margins: Theme.margin }
                spacing: 6

                Label { id: title; Layout.fillWidth: true; lines: 2; weight: Font.DemiBold; align: Text.AlignHCenter }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillHeight: true

                    Icon { id: glyph; size: 28; color: Theme.followers }
                    Title { bind: "value"; size: 26; Layout.fillHeight: true }
                }
                ProgressBar { bind: "bar"; Layout.fillWidth: true; Layout.bottomMargin: 4 }
                PriceButton { bind: "buy"; Layout.fillWidth: true }
            }
        }
    }

    spacing: Theme.gap

    CardGrid {
        id: grid
        bind: "channels"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.bottomMargin: -spacing
        spacing: 6
        minimumCardWidth: width / 4 - spacing
        cardHeight: Math.floor(height / 3) - spacing
        delegate: StudyChannel { required node; width: grid.cardWidth; height: grid.cardHeight }
    }
    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 160
        spacing: 6

        Ladder { bind: "days"; icon: "date_range"; key: "marketing_max_days" }
        Ladder { bind: "budget"; icon: "payments"; key: "marketing_max_budget" }
    }
}
