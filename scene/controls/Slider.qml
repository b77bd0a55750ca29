import QtQuick
import Corvane

// A slider from 0 to 1. A drag that turns out to be vertical is left to the list around it.
BoundSlider {
    id: slider

    property color color: Theme.accent
    // From each edge to the end of the handle's travel.
    readonly property real inset: 11

    implicitWidth: 200
    implicitHeight: Theme.touch

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 6
        radius: 3
        color: Theme.well

        Rectangle {
            width: handle.x + slider.inset
            height: parent.height
            radius: parent.radius
            color: slider.interactable ? slider.color : Theme.raised
        }
    }

    Rectangle {
        id: handle
        x: slider.value * (parent.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * slider.inset
        height: width
        radius: slider.inset
        scale: area.pressed && slider.interactable ? 1.15 : 1
        color: slider.interactable ? Theme.text : Theme.disabled
    }

    MouseArea {
        id: area

        property point start
        property bool isVerticalDrag: false

        function follow() {
            slider.slide((mouseX - slider.inset) / (width - 2 * slider.inset));
        }

        anchors.centerIn: parent
        width: parent.width
        height: Math.max(parent.height, Theme.touch)
        onPressed: {
            start = Qt.point(mouseX, mouseY);
            isVerticalDrag = false;
        }
        onPositionChanged: {
            const across = Math.abs(mouseX - start.x);
            const along = Math.abs(mouseY - start.y);
            if (isVerticalDrag || Math.max(across, along) < 3)
                return;
            isVerticalDrag = along > across;
            preventStealing = !isVerticalDrag;
            if (!isVerticalDrag)
                follow();
        }
        onReleased: {
            preventStealing = false;
            if (!isVerticalDrag)
                follow();
        }
    }
}
