import QtQuick
import QtQuick.Layouts

// A screen with the back button and a title at the top. Its children go into the room below them.
Item {
    id: frame

    default property alias content: body.data
    property alias titleKey: title.key
    property alias titleBind: title.bind
    // Items for the right end of the header, such as `AmountPill`s.
    property alias trailing: trailing.data
    // Popups, which lie over the whole screen.
    property alias overlays: overlays.data

    anchors.fill: parent

    Backdrop {}

    RowLayout {
        id: header
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: Theme.touch
        spacing: 10

        IconButton { bind: "back"; icon: "arrow_back" }
        Title { id: title; Layout.fillWidth: true; mayElide: bind !== "" }
        RowLayout { id: trailing; Layout.fillWidth: false; spacing: 6 }
    }

    Item {
        id: body
        anchors { fill: parent; margins: Theme.margin; topMargin: header.y + header.height + 6 }
    }

    Item { id: overlays; anchors.fill: parent }
}
