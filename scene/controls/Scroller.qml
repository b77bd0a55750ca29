import QtQuick
import QtQuick.Layouts

// A column of items that scrolls when it is too tall. It opens at its top.
Item {
    default property alias content: column.data
    property alias spacing: column.spacing

    function scrollToBottom() {
        column.ensurePolished();
        glide.to = Math.max(0, column.implicitHeight - view.height);
        glide.restart();
    }

    onVisibleChanged: view.contentY = 0

    Flickable {
        id: view
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout { id: column; width: view.width; spacing: Theme.gap }
    }

    ScrollHint { view: view }
    NumberAnimation { id: glide; target: view; property: "contentY"; duration: 350; easing.type: Easing.InOutQuad }
}
