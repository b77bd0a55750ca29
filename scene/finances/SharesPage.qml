import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// Who owns the company, one square for each percent, beside the two ways of changing that.
RowLayout {
    id: page

    spacing: Theme.gap

    Panel {
        Layout.preferredWidth: 270
        Layout.fillHeight: true

        ColumnLayout {
            anchors { fill: parent; margins: 16 }
            spacing: 4

            Picture { sprite: "illustrations/finances.svg"; when: page.height > 480; Layout.fillWidth: true; Layout.preferredHeight: 140 }
            Caption { key: "finances_value"; Layout.fillWidth: true; align: Text.AlignHCenter }
            Amount { bind: "value"; size: 24; Layout.alignment: Qt.AlignHCenter }
            BoundBar {
                id: held
                bind: "sell/held"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 6
                Layout.bottomMargin: 6

                Grid {
                    anchors.centerIn: parent
                    columns: 10
                    spacing: 3

                    Repeater {
                        model: 100

                        Rectangle {
                            required property int index

                            width: (Math.min(held.width, held.height) - 27) / 10
                            height: width
                            radius: width / 4
                            color: index < held.value ? Theme.followers : Theme.warning
                        }
                    }
                }
            }
            Caption { key: "finances_value_hint"; Layout.fillWidth: true; size: Theme.smallSize; align: Text.AlignHCenter; lines: 0 }
        }
    }

    ColumnLayout {
        spacing: Theme.gap

        TradeCard {
            bind: "sell"
            icon: "sell"
            tint: Theme.followers
            titleKey: "finances_sell_title"
            countKey: "finances_held"
            actionKey: "finances_sell"
            noneKey: "finances_sell_none"
        }
        TradeCard {
            bind: "buy"
            icon: "shopping_cart"
            tint: Theme.warning
            titleKey: "finances_buy_title"
            countKey: "finances_sold"
            actionKey: "finances_buy"
            noneKey: "finances_buy_none"
        }
    }
}
