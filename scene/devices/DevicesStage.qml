pragma ComponentBehavior: Bound
import QtQuick
import "../controls"

StageFrame {
    titleKey: "game_devices"

    CardGrid {
        id: grid
        bind: "cards"
        anchors.fill: parent
        minimumCardWidth: 370
        cardHeight: 138
        delegate: DeviceCard {
            required node
            width: grid.cardWidth
            height: grid.cardHeight
        }
    }

    EmptyState {
        bind: "empty"
        sprite: "illustrations/empty.svg"
        titleKey: "devices_empty"
        messageKey: "devices_empty_hint"
    }
}
