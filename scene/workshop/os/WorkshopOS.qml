import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"
import "../pages"

// The own system's pages. Their controls and their cost belong to the phone's creation screen.
Bound {
    id: creation

    readonly property string phone: "/workshop/smartphone/creation/"

    component FeaturePage: Bound {
        id: page

        property string section
        property bool roomy: false

        anchors.fill: parent

        Scroller {
            anchors.fill: parent

            ParameterSection {
                bind: page.section
                roomy: page.roomy
                rowHeight: Math.max(Theme.touch, (page.height - 32) / lineCount)
            }
        }
    }

    component Fact: RowLayout {
        property alias icon: glyph.icon
        property alias key: words.key

        spacing: Theme.margin

        IconBadge { id: glyph; size: 36; tint: Theme.followers }
        Label { id: words; Layout.fillWidth: true; Layout.fillHeight: true; size: 13; lines: 3 }
    }

    bind: "creation"

    CreationFrame {
        titleBind: ""
        titleKey: "workshop_own_os"
        costBind: creation.phone + "shortCost"

        tabs: [
            Tab { bind: "apps"; icon: "widgets"; key: "phone_apps" },
            Tab { bind: "features"; icon: "extension"; key: "part_features" },
            Tab { bind: "production"; icon: "code"; key: "workshop_tab_develop" }
        ]

        FeaturePage { bind: "apps"; section: creation.phone + "os/apps"; roomy: height > 400 }
        FeaturePage { bind: "features"; section: creation.phone + "os/features" }

        Bound {
            bind: "production"
            anchors { fill: parent; topMargin: 6; bottomMargin: 8 }

            Flag { id: blocked; bind: "../startBlocked" }

            ColumnLayout {
                anchors.fill: parent

                Fact { icon: "devices"; key: "workshop_os_devices" }
                Fact { icon: "bolt"; key: "workshop_os_strength" }
                Fact { icon: "schedule"; key: "workshop_os_time" }

                RowLayout {
                    spacing: Theme.gap

                    Readout { key: "common_money"; bind: "../money/amount" }
                    Readout { key: "workshop_outlay"; bind: creation.phone + "shortCost"; ink: blocked.shown ? Theme.badText : Theme.text }
                }
            }
        }

        showcase: Showcase {
            sprite: "illustrations/os.svg"

            Gauge { bind: "power"; icon: "bolt"; key: "workshop_os_power" }
        }
    }
}
