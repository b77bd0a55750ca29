import QtQuick
import QtQuick.Layouts
import "../controls"

// The channels to choose from, the campaigns that are running, and the plan of the next one.
RowLayout {
    spacing: Theme.gap

    ColumnLayout {
        spacing: 0

        CardGrid {
            id: grid
            bind: "channels"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6
            minimumCardWidth: width / 3 - spacing
            cardHeight: Math.floor(height / 4) - spacing
            delegate: CampaignChannel { required node; width: grid.cardWidth; height: grid.cardHeight }
        }
        RunningCampaigns { Layout.fillWidth: true; Layout.preferredHeight: 56 }
    }
    CampaignPlan { Layout.preferredWidth: 236; Layout.fillHeight: true }
}
