import QtQuick

FamilyWorkshop {
    titleKey: "workshop_television"
    sprite: "illustrations/television.svg"
    pages: [
        { name: "design", icon: "palette", key: "family_design" },
        { name: "screen", icon: "monitor", key: "family_screen" },
        { name: "hardware", icon: "memory", key: "family_hardware" },
        { name: "features", icon: "wifi", key: "family_features" }
    ]
}
