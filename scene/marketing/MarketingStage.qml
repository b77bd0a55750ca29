import QtQuick
import QtQuick.Layouts
import "../controls"

// Campaigns, the channels and upgrades behind them, and the market analysis.
StageFrame {
    titleKey: "game_marketing"

    trailing: [
        TabBar {
            bind: "tabs"
            Layout.preferredWidth: 396
            Layout.preferredHeight: Theme.touch

            Tab { bind: "campaign"; icon: "campaign"; key: "marketing_campaign" }
            Tab { bind: "advertising"; icon: "upgrade"; key: "marketing_advertising" }
            Tab { bind: "analysis"; icon: "insights"; key: "marketing_analysis" }
        },
        AmountPill { bind: "money" },
        AmountPill { bind: "research"; kind: "research" }
    ]

    Page { bind: "campaign"; anchors.fill: parent; CampaignPage {} }
    Page { bind: "advertising"; anchors.fill: parent; AdvertisingPage {} }
    Page { bind: "analysis"; anchors.fill: parent; AnalysisPage {} }
}
