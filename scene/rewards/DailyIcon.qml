import QtQuick
import "../controls"

// The gift in the game screen's corner, which opens the daily reward.
Pressable {
    id: gift

    width: 50
    height: 50

    Panel { anchors.fill: parent; radius: Theme.radius + 2; color: gift.down ? Theme.raised : Theme.panel }
    Icon { anchors.centerIn: parent; name: "redeem"; size: 28; color: Theme.warning }
}
