import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The results of all analyses, newest first, and the offer of the next one.
RowLayout {
    spacing: Theme.gap

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Panel { anchors.fill: parent; visible: results.count === 0 }
        CardList {
            id: results
            bind: "results"
            anchors.fill: parent
            delegate: AnalysisResult {
                required node
                required property int index
                width: results.width
                height: index > 0 ? 88 : results.height - Math.min(results.count - 1, 1.4) * 94
            }
        }
        EmptyState { bind: "empty"; sprite: "illustrations/empty.svg"; titleKey: "marketing_no_results"; messageKey: "marketing_no_results_hint" }
    }
    Panel {
        Layout.preferredWidth: 250
        Layout.fillHeight: true

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: 6

            Picture { Layout.fillWidth: true; Layout.fillHeight: true; sprite: "illustrations/analysis.svg" }
            Figure { key: "marketing_market_analysis"; Layout.fillWidth: true; align: Text.AlignHCenter }
            Caption { key: "marketing_analysis_hint"; Layout.fillWidth: true; lines: 4; align: Text.AlignHCenter }
            Item {
                Layout.fillWidth: true
                Layout.topMargin: 4
                implicitHeight: offer.shown ? 2 * Theme.touch : Theme.touch

                Bound {
                    id: offer
                    bind: "offer"
                    anchors.fill: parent

                    PriceButton { bind: "pay"; width: parent.width; icon: "search" }
                    Button { bind: "watch"; width: parent.width; anchors.bottom: parent.bottom; icon: "play_circle_filled"; key: "common_watch_ad" }
                }
                Bound {
                    bind: "loading"
                    anchors.fill: parent

                    Label { key: "marketing_analysing"; width: parent.width; y: 3; weight: Font.DemiBold; align: Text.AlignHCenter }
                    ProgressBar { bind: "bar"; width: parent.width; height: 10; y: 26 }
                }
                Bound {
                    bind: "done"
                    anchors.fill: parent

                    Label { key: "marketing_analysis_done"; anchors.fill: parent; lines: 2; weight: Font.DemiBold; align: Text.AlignHCenter; color: Theme.goodText }
                }
            }
        }
    }
}
