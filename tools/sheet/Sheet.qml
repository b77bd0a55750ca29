import QtQuick
import "../../scene/controls"
import "../../scene/view3d"

// A grid of still pictures, or the live view of the model named by `live`.
Item {
    id: sheet

    property var captions: []
    property int columns: 1
    property string live
    property int ready: 0

    Backdrop {}

    Grid {
        columns: sheet.columns

        Repeater {
            model: sheet.captions

            Item {
                id: cell

                required property int index
                required property string modelData

                width: sheet.width / sheet.columns
                height: sheet.height / Math.ceil(sheet.captions.length / sheet.columns)

                ModelPicture {
                    bind: cell.index
                    anchors { fill: parent; bottomMargin: 24 }
                    onReadyChanged: if (ready) sheet.ready++
                }
                Text {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 8 }
                    text: cell.modelData
                    color: Theme.secondary
                    font { family: "Inter"; pixelSize: 16 }
                }
            }
        }
    }

    Loader {
        active: sheet.live !== ""
        sourceComponent: ModelView { bind: sheet.live; width: 520; height: 600 }
    }
}
