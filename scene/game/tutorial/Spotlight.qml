import QtQuick
import "../../controls"

// Rings its `targets` wherever the layout puts them, and dims the rest of the window. It takes no presses.
Item {
    id: spotlight

    property list<Item> targets
    property real padding: 3
    property real radius: Theme.radius + 2
    property bool dims: true

    // Unlike `mapToItem`, this is worked out again when the item or one above it moves.
    function origin(item: Item): point {
        let x = 0, y = 0;
        for (; item; item = item.parent) {
            x += item.x;
            y += item.y;
        }
        return Qt.point(x, y);
    }

    readonly property rect area: {
        const own = origin(parent);
        let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
        for (let i = 0; i < targets.length; ++i) {
            const at = origin(targets[i]);
            left = Math.min(left, at.x);
            top = Math.min(top, at.y);
            right = Math.max(right, at.x + targets[i].width);
            bottom = Math.max(bottom, at.y + targets[i].height);
        }
        return targets.length > 0 ? Qt.rect(left - own.x, top - own.y, right - left, bottom - top) : Qt.rect(0, 0, 0, 0);
    }

    x: area.x - padding
    y: area.y - padding
    width: area.width + 2 * padding
    height: area.height + 2 * padding

    // A frame so thick that it reaches past every edge of the window.
    Rectangle {
        visible: spotlight.dims
        anchors { fill: parent; margins: -border.width }
        radius: spotlight.radius + border.width
        color: "transparent"
        border { width: 1400; color: Theme.scrim }
    }

    Rectangle {
        id: ring
        anchors.fill: parent
        radius: spotlight.radius
        color: "transparent"
        border { width: 2.5; color: Theme.warning }
    }

    // It catches the eye and then comes to rest, so that a waiting screen draws nothing.
    SequentialAnimation {
        running: spotlight.visible
        loops: 5
        alwaysRunToEnd: true

        NumberAnimation { target: ring; property: "opacity"; to: 0.6; duration: 450; easing.type: Easing.InOutSine }
        NumberAnimation { target: ring; property: "opacity"; to: 1; duration: 450; easing.type: Easing.InOutSine }
    }
}
