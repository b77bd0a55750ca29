import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The ten boards at the left, and the chosen one's rows at the right.
StageFrame {
    titleKey: "company_ranking"

    trailing: [
        IconButton { bind: "links/discord"; icon: "forum" },
        IconButton { bind: "links/twitter"; icon: "alternate_email" },
        IconButton { bind: "links/youtube"; icon: "ondemand_video" },
        IconButton { bind: "links/telegram"; icon: "send" },
        IconButton { bind: "links/privacyPolicy"; icon: "security" }
    ]

    component Board: Pressable {
        id: board

        property alias icon: glyph.name
        property alias key: caption.key
        property color tint: Theme.secondary

        Layout.fillWidth: true
        Layout.fillHeight: true
        onSelectedChanged: if (selected) view.chosen = board

        Panel {
            anchors.fill: parent
            radius: Theme.controlRadius
            color: board.selected ? Theme.accentDeep : board.down ? Theme.raised : Theme.panel

            Icon { id: glyph; x: 10; anchors.verticalCenter: parent.verticalCenter; color: board.selected ? Theme.text : board.tint }
            Label {
                id: caption
                objectName: "caption"
                anchors { left: glyph.right; leftMargin: 7; right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                lines: 2
                weight: Font.DemiBold
                color: board.selected ? Theme.text : Theme.secondary
            }
        }
    }

    Bound {
        id: view

        property Board chosen

        bind: "view"
        anchors.fill: parent

        Bound {
            id: boards

            readonly property bool tall: height > 10 * (Theme.touch + 6)

            bind: "boards"
            width: tall ? 200 : 300
            height: parent.height

            GridLayout {
                anchors.fill: parent
                columns: boards.tall ? 1 : 2
                rowSpacing: 6
                columnSpacing: 6

                Board { bind: "followers"; icon: Theme.kinds.followers.icon; tint: Theme.followers; key: "common_followers" }
                Board { bind: "money"; icon: Theme.kinds.money.icon; tint: Theme.good; key: "common_money" }
                Board { bind: "devices"; icon: "devices"; tint: Theme.research; key: "game_devices" }
                Board { bind: "years"; icon: "hourglass_bottom"; tint: Theme.warning; key: "ranking_years" }
                Board { bind: "smartphone"; icon: "smartphone"; key: "workshop_smartphone" }
                Board { bind: "headphones"; icon: "headset"; key: "workshop_headphones" }
                Board { bind: "smartwatch"; icon: "watch"; key: "workshop_smart_watch" }
                Board { bind: "television"; icon: "tv"; key: "workshop_television" }
                Board { bind: "laptop"; icon: "laptop"; key: "workshop_laptop" }
                Board { bind: "vr"; icon: "view_in_ar"; key: "workshop_vr" }
            }
        }

        Panel {
            anchors { fill: parent; leftMargin: boards.width + Theme.margin }

            RowLayout {
                id: heading
                x: Theme.margin + 2
                y: 4
                width: parent.width - 2 * x
                height: 44
                spacing: 10

                Figure { key: view.chosen?.key ?? ""; Layout.maximumWidth: 170 }
                Caption { bind: "description"; Layout.fillWidth: true; align: Text.AlignRight; size: Theme.smallSize; lines: 2 }
            }

            Rectangle { anchors { left: heading.left; right: heading.right; top: heading.bottom } height: 1; color: Theme.raised }

            Item {
                anchors { fill: parent; margins: Theme.gap; topMargin: heading.y + heading.height + 5 }

                CardList {
                    id: rows
                    bind: "rows"
                    anchors.fill: parent
                    spacing: 0
                    delegate: RankingRow { required node; width: ListView.view.width }
                }

                Bound { id: scroll; bind: "scroll"; onOffsetChanged: afterRows.restart() }
                // The rows may catch up with their nodes only after the request to scroll has.
                Timer { id: afterRows; interval: 1; onTriggered: rows.scrollTo(1 - scroll.offset.y) }

                EmptyState { bind: "loading"; sprite: "illustrations/leaderboard.svg"; titleKey: "ranking_loading" }
                EmptyState {
                    bind: "empty"
                    sprite: "illustrations/leaderboard.svg"
                    titleKey: "ranking_empty"
                    messageKey: "ranking_empty_hint"
                }
                EmptyState {
                    bind: "unavailable"
                    sprite: "illustrations/offline.svg"
                    titleKey: "ranking_unavailable"
                    messageKey: "ranking_unavailable_hint"
                }
            }
        }
    }
}
