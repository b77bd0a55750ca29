import QtQuick
import "controls"

// Every screen, from back to front. Each has items only while it is shown, but for the game screen.
Item {
    component Stage: Page {
        property string file

        anchors.fill: parent
        kept: false
        source: Qt.resolvedUrl(file)
    }

    Stage { bind: "main"; file: "main/MainStage.qml" }
    Stage { bind: "game"; file: "game/GameStage.qml"; kept: true }
    Stage { bind: "saving"; file: "savings/SavingsStage.qml" }
    Stage { bind: "workshop"; file: "workshop/WorkshopStage.qml" }
    Stage { bind: "improvements"; file: "improvements/ImprovementsStage.qml" }
    Stage { bind: "marketing"; file: "marketing/MarketingStage.qml" }
    Stage { bind: "presentation"; file: "presentation/Presentation.qml" }
    Stage { bind: "company"; file: "company/CompanyStage.qml" }
    Stage { bind: "workers"; file: "workers/WorkersStage.qml" }
    Stage { bind: "office"; file: "offices/OfficeStage.qml" }
    Stage { bind: "finances"; file: "finances/FinancesStage.qml" }
    Stage { bind: "contracts"; file: "contracts/ContractsStage.qml" }
    Stage { bind: "devices"; file: "devices/DevicesStage.qml" }
    Stage { bind: "review"; file: "review/ReviewStage.qml" }
    Stage { bind: "notifications"; file: "notifications/NotificationsStage.qml" }
    Stage { bind: "ranking"; file: "ranking/RankingStage.qml" }
    Stage { bind: "info"; file: "info/InfoStage.qml" }
    Stage { bind: "shop"; file: "shop/ShopStage.qml" }
    Stage { bind: "settings"; file: "settings/SettingsStage.qml" }
    Stage { bind: "AdsReward/break"; file: "rewards/AdvertBreak.qml" }
    Stage { bind: "loading"; file: "main/LoadingStage.qml" }
    Stage { bind: "logo"; file: "main/LogoStage.qml" }
}
