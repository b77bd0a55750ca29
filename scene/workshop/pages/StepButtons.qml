import QtQuick
import QtQuick.Layouts
import "../../controls"

// The buttons of a `CreationStage` that lead from page to page and, on the last, to production.
RowLayout {
    component Step: Button {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 100
        radius: Theme.radius
    }

    spacing: Theme.gap

    Flag { id: blocked; bind: "startBlocked" }
    Flag { id: lastPage; bind: "start" }

    Step { bind: "previous"; when: !lastPage.shown; key: "common_back"; icon: "chevron_left" }
    // Beside Clear and Start there is room for the arrow alone.
    Step {
        bind: "previous"
        when: lastPage.shown
        icon: "chevron_left"
        Layout.minimumWidth: Theme.touch
        Layout.maximumWidth: Theme.touch
    }
    Step { bind: "clear"; key: "workshop_clear"; icon: "restart_alt"; Layout.preferredWidth: 80 }
    Step { bind: "firstNext"; key: "common_next"; icon: "chevron_right" }
    Step { bind: "next"; key: "common_next"; icon: "chevron_right" }
    Step {
        bind: "start"
        key: blocked.shown ? "workshop_no_money" : "workshop_start"
        icon: blocked.shown ? "money_off" : "rocket_launch"
        tone: Button.Primary
        lines: blocked.shown ? 2 : 1
    }
}
