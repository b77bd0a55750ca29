import QtQuick
import QtQuick.Layouts
import "../controls"

// The team, the search for candidates and the HR department.
StageFrame {
    titleKey: "company_workers"

    trailing: [
        TabBar {
            bind: "tabs"
            Layout.preferredWidth: 372
            Layout.preferredHeight: Theme.touch

            Tab { bind: "team"; icon: "groups"; key: "workers_team" }
            Tab { bind: "search"; icon: "person_search"; key: "workers_search" }
            Tab { bind: "hr"; icon: "badge"; key: "workers_hr" }
        },
        AmountPill { bind: "money" },
        AmountPill { bind: "research"; kind: "research" }
    ]

    Page { bind: "team"; anchors.fill: parent; TeamPage {} }
    Page { bind: "search"; anchors.fill: parent; SearchPage {} }
    Page { bind: "hr"; anchors.fill: parent; HrPage {} }

    overlays: [
        StudyPopup { bind: "study" },
        FiringPopup { bind: "firing" }
    ]
}
