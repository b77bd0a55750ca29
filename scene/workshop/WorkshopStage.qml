import QtQuick
import "../controls"

StageFrame {
    titleKey: "game_workshop"
}
