import QtQuick
import "../controls"

Item {
    LogoStage { anchors.fill: parent }
    Caption { anchors { centerIn: parent; verticalCenterOffset: 70 } key: "menu_loading"; size: Theme.figureSize }
}
