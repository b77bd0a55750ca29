import QtQuick
import "../controls"

StageFrame {
    titleKey: "menu_shop"
}
