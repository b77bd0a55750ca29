#include "UI/Stages/Marketing/ResultAnalysisPrefab.h"

#include "Engine/Preferences.h"
#include "UI/Stages/Marketing/ChannelCard.h"

#include <algorithm>

namespace corvane::ui {

void ResultAnalysisPrefab::ChangeTypesTexts(const logic::AnalysisPrefabStruct& result,
                                            const std::vector<logic::AdvertisementType>& types) {
    TitleYear.Set(std::to_string(result.Year));
    channels_.DestroyChildren();
    for (int place = 1; const std::string& name : {result.FirstType, result.SecondType, result.ThirdType}) {
        if (!name.empty())
            AddChannel(name, types);
        Prefs().SetString("ResultAnalysis_Type" + std::to_string(place++), name);
    }
}

// A result keeps its channels by the names that they had in the company's founding language. The card
// finds each channel by that name and shows it in the player's language, or a name that none has as kept.
void ResultAnalysisPrefab::AddChannel(const std::string& name,
                                      const std::vector<logic::AdvertisementType>& types) {
    ChannelCard& card = channels_.Add<ChannelCard>(std::to_string(channels_.ChildCount()));
    const auto type = std::ranges::find(types, name, &logic::AdvertisementType::analysisText);
    if (type == types.end())
        return card.name.Set(name);
    card.Show(*type, int(type - types.begin()));
    card.analysed.SetActive(false);
}

} // namespace corvane::ui
