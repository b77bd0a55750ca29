import QtQuick
import "../../controls"
import "../pages"

Item {
    Page {
        bind: "naming"
        anchors.fill: parent

        NamingPage { titleKey: "workshop_smartphone"; sprite: "illustrations/smartphone.svg" }
    }
    Page { bind: "creation"; anchors.fill: parent; source: Qt.resolvedUrl("SmartphoneCreation.qml") }
}
