import QtQuick
import QtQuick.Layouts
import Corvane
import "../../controls"
import "../pages"

// The section of the phone's operating system: a tile for each, with the number of its users.
Bound {
    Layout.fillWidth: true
    implicitHeight: heading.height + grid.height + 6

    SectionHeading { id: heading; width: parent.width }

    BoundList {
        id: systems
        bind: "rows/opSystemType/control"
        y: heading.height + 2
        width: parent.width

        Grid {
            id: grid
            columns: 4
            spacing: 4

            Repeater {
                model: systems.rows

                Button {
                    id: tile

                    required node
                    width: (systems.width + grid.spacing) / grid.columns - grid.spacing
                    height: 56

                    Flag { id: blocking; bind: "blocking" }

                    Column {
                        anchors.centerIn: parent

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 4

                            Icon { visible: blocking.shown; height: parent.height; name: "lock"; size: 12; color: tile.ink }
                            Figure { bind: "caption"; size: 13; color: tile.ink }
                        }
                        Label {
                            bind: "users"
                            width: tile.width - 8
                            size: Theme.smallSize
                            lines: 2
                            align: Text.AlignHCenter
                            color: tile.interactable && !tile.selected ? Theme.secondary : tile.ink
                        }
                    }
                }
            }
        }
    }
}
