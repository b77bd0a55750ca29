import QtQuick
import "../controls"

Item {
    Backdrop {}
    Glow { anchors.centerIn: parent; width: 640; height: 380 }
    Wordmark { anchors.centerIn: parent; size: 52 }
}
