import QtQuick
import QtQuick.Layouts
import "../contracts"
import "../controls"
import "../rewards"
import "events"
import "production"
import "tutorial"

// The office in the middle, with the company's figures above it, a column on each side and the menu below.
Item {
    id: screen

    readonly property real columnWidth: 150

    Backdrop {}
    Glow { anchors { fill: room; margins: -70 } }

    OfficeScaler {
        id: room
        anchors { fill: parent; topMargin: header.y + header.height; bottomMargin: menu.height + Theme.gap }

        OfficePicture {
            bind: "office"
            anchors.fill: parent

            MiniBubbles { bind: "../miniBubbles"; anchors.fill: parent }
        }
    }

    RowLayout {
        id: header
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: Theme.touch
        spacing: 4

        AmountPill { id: money; bind: "currencies/money"; kind: "money" }
        AmountPill { bind: "currencies/followers"; kind: "followers"; implicitWidth: 88 }
        AmountPill { id: research; bind: "currencies/research"; kind: "research"; implicitWidth: 88 }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 6
            Layout.rightMargin: 6

            ProductionBar { id: production; bind: "production"; anchors.centerIn: parent; width: Math.min(parent.width, 200) }
        }

        GameCalendar { bind: "calendar"; Layout.rightMargin: 2 }
        HeaderButton { bind: "speed/pause"; icon: "pause" }
        HeaderButton { bind: "speed/play"; icon: "play_arrow" }
        HeaderButton { id: boost; bind: "speed/boost"; icon: "fast_forward" }
        HeaderButton { bind: "menu/settings"; icon: "settings" }
    }

    Item {
        id: left
        anchors { left: header.left; top: header.bottom; topMargin: 6; bottom: menu.top; bottomMargin: 6 }
        width: screen.columnWidth

        SalesCards { id: sales; bind: "sales"; when: count > 0; width: parent.width; height: Math.min(implicitHeight, parent.height) }
    }

    Column {
        id: right
        anchors { right: header.right; top: left.top; bottom: left.bottom }
        width: screen.columnWidth
        spacing: 6

        Counters { bind: "counters"; width: parent.width }
        Promotions { bind: "promotions"; width: parent.width }
    }

    NewsTicker {
        bind: "news/ticker"
        anchors { left: left.right; right: right.left; bottom: left.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap }
    }

    BonusBubbles { bind: "bonusBubbles"; anchors.centerIn: room }

    TabBar {
        id: menu
        bind: "menu"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        width: 660

        Tab { id: workshop; bind: "workshop"; icon: "construction"; key: "game_workshop"; lit: true }
        Tab { id: improvements; bind: "improvements"; icon: "science"; key: "game_improvements" }
        Tab { id: marketing; bind: "marketing"; icon: "campaign"; key: "game_marketing" }
        Tab { id: company; bind: "company"; icon: "apartment"; key: "game_company" }
        Tab { bind: "devices"; icon: "devices"; key: "game_devices" }
        Tab { bind: "notifications"; icon: "notifications"; key: "game_notifications" }
        Tab { id: shop; bind: "shop"; icon: "storefront"; key: "menu_shop" }
    }

    // The notices stand over the sales cards: below them where all nine slots fit above the menu, else
    // higher. A frame too low for nine draws them smaller, over the end of the menu, so that none is unseen.
    Item {
        x: left.x
        y: Math.max(header.y + header.height, Math.min(sales.visible ? left.y + sales.height + 6 : left.y, menu.y - height))
        width: screen.columnWidth
        height: notices.implicitHeight
        transformOrigin: Item.TopLeft
        scale: Math.min(1, (screen.height - Theme.gap - y) / height)

        StateBubbles { id: notices; bind: "stateBubbles"; anchors.fill: parent }
    }

    DailyIcon { bind: "daily/icon"; anchors { right: header.right; verticalCenter: menu.verticalCenter } }

    Page {
        id: tutorial
        bind: "tutorial"
        anchors.fill: parent

        Tutorial { parts: ({ money, research, production, boost, sales, workshop, improvements, marketing, company, shop }) }
    }

    DailyPanel { bind: "daily/panel" }

    RatePrompt { bind: "rating/prompt" }
    ReleaseWindow { bind: "release" }
    ContractResults { bind: "contract" }

    Notice {
        bind: "speed/refused"
        sprite: "illustrations/advert.svg"
        icon: "fast_forward"
        titleKey: "game_boost_title"
        messageKey: "game_boost_message"
    }

    component HeaderButton: IconButton { implicitWidth: 36 }
}
