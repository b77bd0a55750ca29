import QtQuick
import "../../controls"

FamilyWorkshop {
    titleKey: "workshop_laptop"
    sprite: "illustrations/laptop.svg"
    helpKey: "creation_help_laptop"
    hasDraft: true
    pages: [
        { name: "design", icon: "palette", key: "common_design" },
        { name: "hardware", icon: "memory", key: "family_hardware" },
        { name: "screen", icon: "monitor", key: "part_screen" },
        { name: "features", icon: "wifi", key: "part_features" }
    ]

    Page {
        bind: "picker"
        anchors.fill: parent

        KindPicker {
            titleKey: "creation_purpose_title"
            kinds: [
                { icon: "home", color: Theme.goodText, key: "creation_basic", hintKey: "creation_basic_hint" },
                { icon: "work", color: Theme.followers, key: "creation_work", hintKey: "creation_work_hint" },
                { icon: "sports_esports", color: Theme.warning, key: "creation_gaming", hintKey: "creation_gaming_hint" },
                { icon: "brush", color: Theme.research, key: "creation_creator", hintKey: "creation_creator_hint" }
            ]
        }
    }
}
