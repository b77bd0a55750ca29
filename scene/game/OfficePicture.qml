import QtQuick
import Corvane
import "../controls"

// Draws a `WorkersInOffice`, as large as fits. Its children lie over the room and have the room as their
// parent, so a desk anchor is at (anchor.x * parent.width, anchor.y * parent.height).
Bound {
    id: office

    default property alias content: overlay.data

    Item {
        id: room
        anchors.centerIn: parent
        width: Math.min(office.width, office.height * 1.5)
        height: width / 1.5

        Picture { bind: "room"; anchors.fill: parent }

        BoundList {
            id: seats
            bind: "seats"

            Repeater {
                model: seats.rows

                Bound {
                    required node
                    // Badges are painted over every figure.
                    z: order.value + (badge.shown ? seats.count : 0)

                    BoundBar { id: size; bind: "width" }
                    BoundBar { id: order; bind: "order" }
                    Flag { id: mirrored; bind: "mirrored" }

                    Picture {
                        bind: "avatar"
                        x: offset.x * room.width
                        y: offset.y * room.height
                        width: size.value * room.width
                        height: width
                        mirror: mirrored.shown
                    }

                    Page {
                        id: badge
                        bind: "badge"
                        x: offset.x * room.width - width / 2
                        y: offset.y * room.height - height / 2
                        width: Math.max(15, size.value * room.width * 0.42)
                        height: width

                        VacationBadge {}
                    }
                }
            }
        }

        Item { id: overlay; anchors.fill: parent }
    }
}
