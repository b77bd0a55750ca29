import QtQuick
import QtQuick.Layouts
import "../controls"

Item {
    Backdrop {}

    Glow { anchors { fill: hero; margins: -90 } }

    Picture {
        id: hero
        anchors { left: menu.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 24 }
        sprite: "illustrations/menu.svg"
    }

    ColumnLayout {
        id: menu
        x: parent.width * 0.07
        anchors.verticalCenter: parent.verticalCenter
        width: 260
        spacing: Theme.gap

        Wordmark {}
        Caption { key: "menu_tagline"; Layout.fillWidth: true; Layout.bottomMargin: 16; size: 13; lines: 2 }

        Button {
            bind: "play"
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            tone: Button.Primary
            icon: "play_arrow"
            iconSize: 26
            key: "menu_play"
            size: Theme.titleSize
            radius: Theme.radius
        }

        TabBar {
            Layout.fillWidth: true
            Layout.preferredHeight: 58

            Tab { bind: "settings"; icon: "settings"; key: "menu_settings" }
            Tab { bind: "shop"; icon: "storefront"; key: "menu_shop" }
            Tab { bind: "quit"; icon: "power_settings_new"; key: "menu_quit" }
        }
    }
}
