import QtQuick
import QtQuick.Layouts
import "../../controls"
import "../../view3d"
import "../pages"

CreationFrame {
    tools: IconButton { bind: "help"; icon: "help_outline"; tone: Button.Quiet; height: 32; radius: 16 }

    tabs: [
        Tab { bind: "layout"; icon: "smartphone"; key: "workshop_tab_layout" },
        Tab { bind: "cameras"; icon: "photo_camera"; key: "workshop_tab_cameras" },
        Tab { bind: "design"; icon: "palette"; key: "common_design" },
        Tab { bind: "os"; icon: "apps"; key: "workshop_tab_system" },
        Tab { bind: "others"; icon: "memory"; key: "workshop_tab_parts" },
        Tab { bind: "packaging"; icon: "inventory_2"; key: "phone_box" },
        Tab { bind: "production"; icon: "factory"; key: "workshop_tab_produce" }
    ]

    ParameterPage { bind: "layout" }
    ParameterPage { bind: "cameras" }
    ParameterPage { bind: "design"; roomy: height > 460 }
    Page {
        id: os
        bind: "os"
        anchors.fill: parent

        Scroller {
            spacing: 2

            SystemChooser { bind: "system" }
            ParameterSection { bind: "apps" }
            ParameterSection { bind: "features" }
        }
    }
    ParameterPage { id: others; bind: "others" }
    ParameterPage { bind: "packaging" }
    ProductionPage { id: production; bind: "production" }

    showcase: [
        ModelStand {
            ModelView { bind: "phone"; anchors.fill: parent }
            ModelView { bind: "box"; anchors.fill: parent }
        },
        Showcase {
            visible: os.shown
            sprite: "illustrations/os.svg"

            Gauge { bind: "os/system/bar"; icon: "groups"; key: "workshop_popularity" }
            Button { bind: "ownOS"; icon: "code"; key: "workshop_develop_os"; Layout.fillWidth: true }
        },
        Showcase {
            visible: others.shown
            sprite: "illustrations/design.svg"

            Gauge { bind: "others/processor/bar"; icon: "memory"; key: "part_processor" }
            Gauge { bind: "others/battery/bar"; icon: "battery_charging_full"; key: "part_battery" }
            Gauge { bind: "others/sound/bar"; icon: "volume_up"; key: "part_sound" }
            Gauge { bind: "others/extras/bar"; icon: "lightbulb"; key: "phone_extras" }
        },
        Showcase { visible: production.shown; sprite: "illustrations/production.svg" }
    ]

    overlays: [
        Notice {
            bind: "info"
            sprite: "illustrations/design.svg"
            titleKey: "workshop_help"
            messageKey: "workshop_help_message"
        },
        Question {
            bind: "warning"
            icon: "restart_alt"
            titleKey: "workshop_clear_question"
            messageKey: "workshop_clear_message"
            confirmKey: "workshop_clear"
            cancelBind: "close"
        }
    ]
}
