import QtQuick
import QtQuick.Layouts
import "../../controls"
import "../pages"

// Draws a `FamilyWorkshop`: its naming page and its creation screen.
Item {
    id: workshop

    required property string titleKey
    // The family's illustration, on the naming page.
    required property string sprite
    // The design pages, each as { name, icon, key }.
    required property var pages
    property string helpKey: "creation_help_parts"
    property bool hasDraft: false

    anchors.fill: parent

    Page {
        bind: "naming"
        anchors.fill: parent

        NamingPage {
            titleKey: workshop.titleKey
            sprite: workshop.sprite
            placeholderBind: "../../placeholder"
            notice: Loader {
                active: workshop.hasDraft
                visible: (item as DraftNotice)?.shown ?? false
                Layout.fillWidth: true
                sourceComponent: DraftNotice { bind: "draft" }
            }
        }
    }

    Page {
        bind: "creation"
        anchors.fill: parent

        FamilyCreation { designPages: workshop.pages; helpKey: workshop.helpKey }
    }
}
