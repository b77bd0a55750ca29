import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"

// The bonus on offer for watching an advert. Without one it has no height.
BoundList {
    id: promotions

    readonly property real cardHeight: 76
    readonly property var looks: ({
        team_promo: { icon: "trending_up", color: Theme.warning, key: "promo_team", figure: "+20%" },
        enhance: { icon: Theme.kinds.research.icon, color: Theme.research, key: "common_research" },
        coin: { icon: Theme.kinds.money.icon, color: Theme.goodText, key: "common_money" },
        time_promo: { icon: "fast_forward", color: Theme.followers, key: "promo_time", figure: "×2" }
    })

    implicitHeight: count > 0 ? cardHeight : 0

    Repeater {
        model: promotions.rows

        Pressable {
            id: offer
            required node

            readonly property var look: promotions.looks[nodeName] ?? promotions.looks.coin

            width: promotions.width
            height: promotions.cardHeight

            Panel {
                anchors.fill: parent
                border { width: 1; color: Qt.alpha(offer.look.color, 0.6) }

                RowLayout {
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 6 }
                    height: 36
                    spacing: 7

                    IconBadge { size: 32; icon: offer.look.icon; tint: offer.look.color }
                    Column {
                        Layout.fillWidth: true

                        Figure { bind: "amount"; when: text !== ""; color: offer.look.color }
                        Figure { text: offer.look.figure ?? ""; when: text !== ""; color: offer.look.color }
                        Caption { key: offer.look.key; width: parent.width; size: Theme.smallSize }
                    }
                }
                WatchAdMark { anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 } height: 24; size: Theme.smallSize }
            }
        }
    }
}
