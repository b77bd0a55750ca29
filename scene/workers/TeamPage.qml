import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// The founder beside a card for each worker.
Item {
    Sidebar {
        id: sidebar

        Bound {
            bind: "player"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                id: founder

                // A taller window has room for a large portrait above the name.
                readonly property bool roomy: height > 300

                anchors.fill: parent
                spacing: 6

                Picture { bind: "portrait"; when: founder.roomy; Layout.fillWidth: true; Layout.fillHeight: true }
                Caption { key: "common_founder"; Layout.fillWidth: true; weight: Font.DemiBold; color: Theme.followers }
                Person { Layout.fillWidth: true; Layout.fillHeight: !founder.roomy; showsPortrait: !founder.roomy }
                Skills { named: true; Layout.fillWidth: true; Layout.topMargin: founder.roomy ? 4 : 0; Layout.bottomMargin: Layout.topMargin; spacing: founder.roomy ? 6 : 3 }
                Button { bind: "study"; Layout.fillWidth: true; tone: Button.Primary; icon: "school"; key: "workers_train" }
            }
        }
    }

    WorkerGrid {
        id: grid
        anchors.left: sidebar.right

        delegate: WorkerCard {
            required node
            width: grid.cardWidth
            height: grid.cardHeight

            corner: [
                Page {
                    bind: "vacation"
                    width: 62
                    height: 32

                    Item {
                        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "beach_access"; size: 17; color: Theme.warning }
                        Label { key: "workers_vacation"; y: 18; width: parent.width; size: Theme.smallSize; align: Text.AlignHCenter; color: Theme.warning }
                    }
                },
                IconButton { bind: "fire"; width: 36; height: 32; icon: "person_remove"; iconSize: 18 }
            ]

            Button { bind: "study"; anchors.fill: parent; tone: Button.Primary; icon: "school"; iconSize: 16; size: Theme.labelSize; key: "workers_train" }
        }
    }

    Item {
        anchors.fill: grid

        EmptyState { when: grid.count === 0; sprite: "illustrations/workers.svg"; titleKey: "workers_alone"; messageKey: "workers_alone_hint" }
    }
}
