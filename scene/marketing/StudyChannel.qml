import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// A channel with what it brings, and the price of studying it.
Bound {
    id: card

    readonly property bool roomy: height > 115

    Panel {
        anchors.fill: parent

        ColumnLayout {
            anchors { fill: parent; margins: 7 }
            spacing: 3

            RowLayout {
                Layout.fillHeight: true
                spacing: 7

                ChannelMark { size: card.roomy ? 37 : 32 }
                Label { bind: "name"; Layout.fillWidth: true; Layout.fillHeight: true; lines: 2; weight: Font.DemiBold }
            }
            Boosts { bind: "boosts"; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: card.roomy ? 5 : 0; size: Theme.smallSize }
            Item {
                Layout.fillWidth: true
                implicitHeight: card.roomy ? 34 : 28

                PriceButton { bind: "buy"; anchors.fill: parent }
                Bound { bind: "studied"; anchors.fill: parent; StatusMark { anchors.fill: parent; key: "marketing_studied" } }
            }
        }
    }
}
