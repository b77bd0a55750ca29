import QtQuick

FamilyWorkshop {
    titleKey: "workshop_smart_watch"
    sprite: "illustrations/smartwatch.svg"
    pages: [
        { name: "design", icon: "palette", key: "common_design" },
        { name: "hardware", icon: "memory", key: "family_hardware" },
        { name: "health", icon: "favorite", key: "part_health" },
        { name: "features", icon: "wifi", key: "part_features" }
    ]
}
