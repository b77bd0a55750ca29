import QtQuick

FamilyWorkshop {
    titleKey: "workshop_headphones"
    sprite: "illustrations/headphones.svg"
    pages: [
        { name: "design", icon: "palette", key: "family_design" },
        { name: "sound", icon: "graphic_eq", key: "family_sound" },
        { name: "technologies", icon: "memory", key: "family_technologies" }
    ]
}
