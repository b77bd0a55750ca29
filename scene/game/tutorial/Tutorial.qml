import QtQuick
import "../../controls"

// The tutorial's blocks, over the game screen, whose parts they point at. Block 6 is on the workers screen.
Item {
    id: tutorial

    // The parts of the game screen by name.
    required property var parts

    // Nothing but the block's own step, and the settings, can be pressed.
    Shield {}

    StartPanel { bind: "0" }
    Lesson { bind: "1"; picture: "mentor-wave"; titleKey: "tutorial_welcome_title"; messageKey: "tutorial_welcome" }
    Hint { bind: "2"; targets: [tutorial.parts.money, tutorial.parts.research]; radius: 19; titleKey: "tutorial_currencies_title"; messageKey: "tutorial_currencies" }
    Hint { bind: "3"; targets: [tutorial.parts.shop]; picture: "gift"; titleKey: "tutorial_shop_title"; messageKey: "tutorial_shop" }

    // A company that was left after its first hire has only one to make.
    Flag { id: oneHireLeft; bind: "4/oneLeft" }
    Lesson { bind: "4"; picture: "hire"; titleKey: "tutorial_team_title"; messageKey: oneHireLeft.shown ? "tutorial_team_one" : "tutorial_team" }
    Hint { bind: "5"; step: Hint.Tap; targets: [tutorial.parts.company]; titleKey: "tutorial_search_title"; messageKey: "tutorial_search" }

    Lesson { bind: "7"; picture: "mentor-cheer"; titleKey: "tutorial_hired_title"; messageKey: "tutorial_hired" }
    Hint { bind: "8"; step: Hint.Tap; targets: [tutorial.parts.workshop]; picture: "design"; titleKey: "tutorial_workshop_title"; messageKey: "tutorial_workshop" }
    // Blocks 9 and 10.
    Page { bind: "workshop"; anchors.fill: parent; source: Qt.resolvedUrl("TutorialWorkshop.qml") }

    Hint { bind: "11"; step: Hint.Wait; targets: [tutorial.parts.production]; radius: 19; picture: "production"; titleKey: "tutorial_production_title"; messageKey: "tutorial_production" }
    Lesson { bind: "12"; picture: "smartphone"; festive: true; titleKey: "tutorial_ready_title"; messageKey: "tutorial_ready"; icon: "star"; buttonKey: "release_reviews" }
    Lesson { bind: "13"; picture: "mentor-cheer"; titleKey: "tutorial_reviewed_title"; messageKey: "tutorial_reviewed"; icon: "local_shipping"; buttonKey: "tutorial_ship" }
    Hint { bind: "14"; targets: [tutorial.parts.sales]; picture: "sales"; titleKey: "tutorial_sales_title"; messageKey: "tutorial_sales" }

    Lesson { bind: "15"; picture: "research"; titleKey: "tutorial_research_title"; messageKey: "tutorial_research" }
    Hint { bind: "16"; targets: [tutorial.parts.improvements]; titleKey: "tutorial_improvements_title"; messageKey: "tutorial_improvements" }
    Hint { bind: "17"; targets: [tutorial.parts.marketing]; picture: "campaign"; titleKey: "tutorial_marketing_title"; messageKey: "tutorial_marketing" }
    Hint { bind: "18"; step: Hint.Tap; targets: [tutorial.parts.boost]; radius: 13; picture: "mentor-wave"; titleKey: "tutorial_clock_title"; messageKey: "tutorial_clock" }

    IconButton {
        bind: "../menu/settings"
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: Theme.gap + (Theme.touch - height) / 2
        width: 36
        icon: "settings"
    }
}
