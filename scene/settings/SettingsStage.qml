import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

StageFrame {
    titleKey: "menu_settings"

    component Section: Panel {
        default property alias content: column.data
        property alias key: heading.key

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 100

        Heading { id: heading; x: 14; y: 10; width: parent.width - 2 * x }
        ColumnLayout { id: column; anchors { fill: parent; margins: Theme.margin; topMargin: 32 } spacing: 6 }
    }

    component Setting: Item {
        default property alias control: row.data
        property alias icon: glyph.name
        property alias key: caption.key

        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            id: row
            anchors { fill: parent; leftMargin: 2 }
            spacing: 10

            Icon { id: glyph; color: Theme.followers }
            Label { id: caption; Layout.fillWidth: true; size: Theme.figureSize }
        }
    }

    component Rule: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.raised
    }

    component Link: Button {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 100
        Layout.maximumHeight: 52
        lines: 2
    }

    GridLayout {
        anchors.centerIn: parent
        width: parent.width
        height: Math.min(parent.height, 480)
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Section {
            key: "settings_general"
            // Alone in its row when no community link has an address.
            Layout.columnSpan: community.visible ? 1 : 2
            Layout.preferredHeight: 220

            Setting { icon: "language"; key: "settings_language"; Carousel { bind: "language"; implicitWidth: 190 } }
            Rule {}
            Setting { icon: "music_note"; key: "settings_music"; Toggle { bind: "music" } }
            Rule {}
            Setting { icon: "volume_up"; key: "settings_sounds"; Toggle { bind: "sounds" } }
        }

        Section {
            id: community
            key: "settings_community"
            visible: tiles.count > 0
            Layout.preferredHeight: 220

            GridLayout {
                id: tiles

                readonly property int count: Number(chat.shown) + Number(microblog.shown) + Number(videos.shown) + Number(channel.shown)
                // Of three, the last takes the whole of the second row.
                readonly property Item wide: count === 3 ? (channel.shown ? channel : videos) : null

                // Two or fewer are rows.
                columns: count > 2 ? 2 : 1
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                CommunityLink { id: chat; bind: "chat"; Layout.columnSpan: tiles.wide === chat ? 2 : 1; tint: Theme.research; icon: "forum"; key: "settings_chat" }
                CommunityLink { id: microblog; bind: "microblog"; Layout.columnSpan: tiles.wide === microblog ? 2 : 1; tint: Theme.followers; icon: "alternate_email"; key: "settings_microblog" }
                CommunityLink { id: videos; bind: "videos"; Layout.columnSpan: tiles.wide === videos ? 2 : 1; tint: Theme.badText; icon: "ondemand_video"; key: "settings_videos" }
                CommunityLink { id: channel; bind: "channel"; Layout.columnSpan: tiles.wide === channel ? 2 : 1; tint: Theme.goodText; icon: "send"; key: "settings_channel" }
            }
        }

        Bound {
            id: company
            bind: "company"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 100
            Layout.preferredHeight: 110
            Layout.minimumHeight: 108

            Panel { anchors.fill: parent }

            ColumnLayout {
                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.gap

                RowLayout {
                    spacing: 10

                    LogoBadge { size: 36 }
                    Column {
                        Layout.fillWidth: true

                        Figure { bind: "name"; width: parent.width; mayElide: true }
                        Caption { key: "settings_autosave"; width: parent.width; size: Theme.smallSize }
                    }
                }
                RowLayout {
                    spacing: Theme.gap

                    Link { bind: "logOut"; tone: Button.Primary; icon: "exit_to_app"; key: "settings_log_out" }
                    Link { bind: "quit"; icon: "power_settings_new"; key: "menu_quit" }
                }
            }
        }

        Panel {
            Layout.columnSpan: company.shown ? 1 : 2
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 100
            Layout.preferredHeight: company.shown ? 110 : 70

            GridLayout {
                anchors { fill: parent; margins: Theme.margin }
                columns: company.shown ? 1 : 2
                rowSpacing: Theme.gap
                columnSpacing: 60

                RowLayout {
                    Layout.fillWidth: false
                    spacing: 10

                    Picture { sprite: "brand/emblem.svg"; implicitWidth: 36; implicitHeight: 36 }
                    Column {
                        Figure { text: "Corvane" }
                        Caption { key: "menu_tagline"; size: Theme.smallSize }
                    }
                }
                RowLayout {
                    // Without a link to offer, the name stands alone in the middle.
                    visible: privacy.shown || adSettings.shown || credits.shown
                    spacing: Theme.gap

                    Link { id: privacy; bind: "privacy"; icon: "security"; key: "settings_privacy" }
                    Link { id: adSettings; bind: "adSettings"; icon: "tune"; key: "settings_ads" }
                    Link { id: credits; bind: "credits"; icon: "info"; key: "settings_credits" }
                }
            }
        }
    }

    overlays: Popup {
        bind: "authors"
        icon: "info"
        titleKey: "settings_credits"
        closeBind: "close"
        cardWidth: 460

        GridLayout {
            columns: 2

            Link { bind: "classicLaptop"; key: "settings_model_classic" }
            Link { bind: "ultrabookLaptop"; key: "settings_model_thin" }
            Link { bind: "gamingLaptop"; key: "settings_model_gaming" }
            Link { bind: "tv"; key: "workshop_television" }
            Link { bind: "arGlasses"; key: "option_vr_glasses_key" }
            Link { bind: "standaloneVR"; key: "option_vr_standalone_key" }
            Link { bind: "pcVR"; key: "option_vr_pc_key" }
            Link { bind: "premiumMR"; key: "settings_model_mixed" }
        }
    }
}
