import QtQuick
import "controls"

// Every screen, from back to front. Each is loaded when it is first shown.
Item {
    component Stage: Page {
        property string file

        anchors.fill: parent
        source: Qt.resolvedUrl(file)
    }

    Stage { bind: "main"; file: "main/MainStage.qml" }
    Stage { bind: "logo"; file: "main/LogoStage.qml" }
}
