import QtQuick

FamilyWorkshop {
    titleKey: "workshop_headphones"
    sprite: "illustrations/headphones.svg"
    pages: [
        { name: "design", icon: "palette", key: "common_design" },
        { name: "sound", icon: "graphic_eq", key: "part_sound" },
        { name: "technologies", icon: "memory", key: "family_technologies" }
    ]
}
