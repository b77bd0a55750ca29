import QtQuick
import Corvane

// The popups of the monthly incidents.
Bound {
    anchors.fill: parent

    StaffPopup { bind: "worker" }
    DilemmaPopup { bind: "dilemma" }
}
