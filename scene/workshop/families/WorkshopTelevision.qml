import QtQuick

FamilyWorkshop {
    titleKey: "workshop_television"
    sprite: "illustrations/television.svg"
    pages: [
        { name: "design", icon: "palette", key: "common_design" },
        { name: "screen", icon: "monitor", key: "part_screen" },
        { name: "hardware", icon: "memory", key: "family_hardware" },
        { name: "features", icon: "wifi", key: "part_features" }
    ]
}
