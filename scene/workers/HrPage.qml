import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The three upgrades of the HR department, side by side.
RowLayout {
    component Upgrade: Bound {
        property alias sprite: picture.sprite
        property alias titleKey: title.key
        property alias hintKey: hint.key

        Layout.fillWidth: true
        Layout.fillHeight: true

        Panel {
            anchors.fill: parent

            ColumnLayout {
                anchors { fill: parent; margins: 14 }
                spacing: 6

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Glow { anchors.fill: parent }
                    Picture { id: picture; anchors.fill: parent }
                }
                Figure { id: title; Layout.fillWidth: true; align: Text.AlignHCenter }
                Caption { id: hint; Layout.fillWidth: true; Layout.preferredHeight: 32; lines: 2; align: Text.AlignHCenter }
                Title { bind: "value"; Layout.fillWidth: true; align: Text.AlignHCenter; color: Theme.followers }
                ProgressBar { bind: "bar"; Layout.fillWidth: true; Layout.bottomMargin: 6 }
                PriceButton { bind: "buy"; Layout.fillWidth: true; Layout.preferredHeight: Theme.touch; icon: "add" }
            }
        }
    }

    spacing: Theme.gap

    Upgrade { bind: "count"; sprite: "illustrations/workers.svg"; titleKey: "hr_count"; hintKey: "hr_count_hint" }
    Upgrade { bind: "quality"; sprite: "illustrations/research.svg"; titleKey: "hr_quality"; hintKey: "hr_quality_hint" }
    Upgrade { bind: "refresh"; sprite: "illustrations/hire.svg"; titleKey: "hr_refresh"; hintKey: "hr_refresh_hint" }
}
