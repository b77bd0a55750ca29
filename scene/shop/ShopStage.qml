import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

StageFrame {
    titleKey: "menu_shop"

    trailing: [
        AmountPill { bind: "company/money"; kind: "money"; visible: company.shown },
        AmountPill { bind: "company/research"; kind: "research"; visible: company.shown }
    ]

    Bound {
        id: company
        bind: "company"
        anchors.centerIn: parent
        width: parent.width
        height: Math.min(parent.height, 440)

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            AdvertOffer { bind: "adverts/money"; kind: "money"; sprite: "finances"; titleKey: "common_money"; hintKey: "shop_money_hint" }
            AdvertOffer { bind: "adverts/research"; kind: "research"; sprite: "research"; titleKey: "common_research"; hintKey: "shop_research_hint" }

            Bound {
                bind: "links"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 150

                Panel { anchors.fill: parent }

                ColumnLayout {
                    anchors { fill: parent; margins: Theme.margin }
                    spacing: 6

                    Figure { key: "settings_community"; Layout.fillWidth: true }
                    Caption { key: "shop_links_hint"; Layout.fillWidth: true; Layout.topMargin: -4; Layout.bottomMargin: 2; lines: 2 }
                    RewardLink { bind: "chat"; tint: Theme.research; icon: "forum"; key: "settings_chat" }
                    RewardLink { bind: "microblog"; tint: Theme.followers; icon: "alternate_email"; key: "settings_microblog" }
                    RewardLink { bind: "videos"; tint: Theme.badText; icon: "ondemand_video"; key: "settings_videos" }
                    RewardLink { bind: "channel"; tint: Theme.goodText; icon: "send"; key: "settings_channel" }
                }
            }
        }
    }

    EmptyState {
        when: !company.shown
        sprite: "illustrations/gift.svg"
        titleKey: "shop_closed"
        messageKey: "shop_closed_hint"
    }
}
