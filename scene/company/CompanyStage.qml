import QtQuick
import QtQuick.Layouts
import Corvane
import "../controls"

StageFrame {
    titleKey: "game_company"
    trailing: Balances {}

    Bound {
        bind: "menu"
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                Door { bind: "workers"; sprite: "workers"; titleKey: "company_workers"; hintKey: "company_workers_hint" }
                Door { bind: "office"; sprite: "offices"; titleKey: "company_office"; hintKey: "company_office_hint" }
            }
            RowLayout {
                spacing: Theme.gap

                Door { bind: "finances"; sprite: "finances"; titleKey: "company_finances"; hintKey: "company_finances_hint" }
                Door { bind: "contracts"; sprite: "contracts"; titleKey: "company_contracts"; hintKey: "company_contracts_hint" }
                Door {
                    bind: "ranking"
                    sprite: offline.shown ? "offline" : "leaderboard"
                    titleKey: "company_ranking"
                    hintKey: offline.shown ? "online_no_connection" : "company_ranking_hint"

                    Flag { id: offline; bind: "../../connection/offline" }
                }
            }
        }
    }
}
