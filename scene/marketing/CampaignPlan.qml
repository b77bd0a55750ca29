import QtQuick
import QtQuick.Layouts
import "../controls"

// The length and the budget of the next campaign, what it will cost, and its launch.
Panel {
    component Line: RowLayout {
        property alias key: caption.key

        Caption { id: caption; Layout.fillWidth: true }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { when: height > 50; anchors.fill: parent; sprite: "illustrations/campaign.svg" }
        }
        Line { key: "marketing_channels"; Layout.bottomMargin: 12; Figure { bind: "selected" } }
        Line { key: "marketing_days"; Figure { bind: "daysText" } }
        Slider { bind: "days"; Layout.fillWidth: true }
        Line { key: "marketing_budget"; Figure { bind: "budgetText" } }
        Slider { bind: "budget"; Layout.fillWidth: true }
        Line { key: "marketing_per_day"; Amount { bind: "perDay" } }
        Line { key: "marketing_total"; Layout.topMargin: 5; Amount { bind: "total" } }
        Button { bind: "launch"; Layout.fillWidth: true; Layout.topMargin: 12; implicitHeight: Theme.touch; tone: Button.Primary; icon: "rocket_launch"; key: "marketing_launch" }
        Caption { key: "marketing_paid_weekly"; Layout.fillWidth: true; Layout.topMargin: 6; size: Theme.smallSize; align: Text.AlignHCenter }
    }
}
