import QtQuick
import Corvane
import "../controls"

// A `ChannelCard`'s picture, with a badge while an analysis strengthens the channel.
Item {
    property real size: 36

    implicitWidth: size
    implicitHeight: size

    Picture { bind: "picture"; anchors.fill: parent }
    Bound {
        bind: "analysed"
        x: -4
        y: -4
        width: 18
        height: 18

        Rectangle { anchors.fill: parent; radius: 9; color: Theme.warning; border { width: 1.5; color: Theme.panel } }
        Icon { anchors.centerIn: parent; name: "bolt"; size: 13; color: Theme.background }
    }
}
