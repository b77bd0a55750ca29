// The card of one market analysis: its year and the channels that it picked.
#pragma once

#include "Engine/Widgets.h"
#include "Logic/Dynamic/Marketing.h"

namespace corvane::ui {

class ResultAnalysisPrefab : public Node {
public:
    /// Also leaves the three names in the preferences, as the last ones drawn on this device.
    void ChangeTypesTexts(const logic::AnalysisPrefabStruct& result,
                          const std::vector<logic::AdvertisementType>& types);

    Text& TitleYear = Add<Text>("year");
    /// Shown on the card whose channels are still strengthened.
    Node& current = AddHidden("current");

private:
    void AddChannel(const std::string& name, const std::vector<logic::AdvertisementType>& types);

    Node& channels_ = Add<Node>("channels");
};

} // namespace corvane::ui
