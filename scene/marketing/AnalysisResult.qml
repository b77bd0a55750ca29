import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

// One analysis: its year and its three channels. Given the height, it shows them large, with their effect.
Bound {
    id: result

    readonly property bool large: height > 150

    Panel {
        anchors.fill: parent
        border { width: current.shown ? 2 : 0; color: Theme.warning }

        Figure { bind: "year"; x: Theme.margin; y: 9 }
        Bound {
            id: current
            bind: "current"
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 10

            Row {
                anchors.right: parent.right
                spacing: 2

                Icon { name: "bolt"; size: 15; color: Theme.warning }
                Label { key: "marketing_in_effect"; weight: Font.DemiBold; color: Theme.warning }
            }
        }
        BoundList {
            id: channels
            bind: "channels"
            anchors { fill: parent; margins: Theme.margin; topMargin: 34 }

            Row {
                Repeater {
                    model: channels.rows

                    Bound {
                        required node
                        width: channels.width / 3
                        height: channels.height

                        Glow { visible: result.large; anchors.centerIn: parent; width: parent.width * 1.3; height: Math.min(width, parent.height) }
                        GridLayout {
                            anchors.centerIn: parent
                            width: parent.width - 6
                            columns: result.large ? 1 : 2
                            rowSpacing: 8
                            columnSpacing: 8

                            ChannelMark { size: result.large ? Math.min(104, result.height * 0.32) : 40; Layout.alignment: Qt.AlignCenter }
                            Label {
                                bind: "name"
                                Layout.fillWidth: true
                                lines: 2
                                size: result.large ? Theme.figureSize : Theme.labelSize
                                weight: Font.DemiBold
                                align: result.large ? Text.AlignHCenter : Text.AlignLeft
                            }
                            Boosts { bind: "boosts"; when: result.large && current.shown; Layout.alignment: Qt.AlignCenter }
                        }
                    }
                }
            }
        }
    }
}
