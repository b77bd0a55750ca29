import QtQuick
import "../../controls"

FamilyWorkshop {
    titleKey: "workshop_vr"
    sprite: "illustrations/vr.svg"
    helpKey: "creation_help_vr"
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
            titleKey: "creation_form_title"
            kinds: [
                { icon: "visibility", color: Theme.goodText, key: "option_vr_glasses_key", hintKey: "creation_glasses_hint" },
                { icon: "vrpano", color: Theme.followers, key: "option_vr_standalone_key", hintKey: "creation_standalone_hint" },
                { icon: "desktop_windows", color: Theme.warning, key: "option_vr_pc_key", hintKey: "creation_pc_hint" },
                { icon: "view_in_ar", color: Theme.research, key: "option_vr_mixed_key", hintKey: "creation_mixed_hint" }
            ]
        }
    }
}
