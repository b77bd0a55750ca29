/*
 * Fills a contract's card and switches its looks. Two states are set apart from each other:
 * offered or accepted, which is the button's selection and caption, and open or covered, which is
 * whether it can be pressed. ContractsStage combines them.
 */
#include "UI/Stages/Contracts/ContractPrefab.h"

#include "Engine/Numbers.h"
#include "Logic/Dynamic/Contracts.h"
#include "Services/Functions.h"
#include "Services/LocalizationManager.h"
#include "Services/LocalizedText.h"
#include "UI/Stages/TableText.h"
#include "UI/Stages/WeeksText.h"

namespace corvane::ui {

// One row number chooses both the emblem and the story, so the two belong together.
ContractPrefab::ContractPrefab(const logic::Contract& contract, int storyRow)
    : TextButton(Add<LocalizedText>("caption")), storyRow_(storyRow) {
    Add<Number>("emblem", float(storyRow));
    Add<Text>("design", std::to_string(contract.DesignPoints));
    Add<Text>("technology", std::to_string(contract.TechnologyPoints));
    Add<Text>("payment", Functions::CutIntValue(contract.Payment));
    Add<Text>("fine", Functions::CutIntValue(contract.Fine));
    // Divided by 7 for a text in weeks: 14 gives 2.
    Add<WeeksText>("duration", CeilToInt(contract.Duration / 7));
    // The caption follows the language by itself; the story is a plain Text and has to be set
    // again.
    LocalizationManager::OnLanguageChange.Add(*this, &ContractPrefab::ShowStory);
    ShowStory();
    ShowOffered();
}

void ContractPrefab::ShowAccepted(const char* captionKey) {
    AcceptButton.SetSelected(true);
    TextButton.Localize(captionKey);
}

void ContractPrefab::ShowOffered() {
    AcceptButton.SetSelected(false);
    TextButton.Localize("contracts_accept");
}

void ContractPrefab::ShowButton(bool active) {
    AcceptButton.SetInteractable(active);
    BlockImage.SetActive(!active);
    TextButton.SetOpacity(active ? 1 : 0.5f);
    IconButton.SetOpacity(active ? 1 : 0.5f);
}

void ContractPrefab::ShowStory() {
    story_.Set(TableText(data::DataCSVReader::contractsPath, storyRow_));
}

} // namespace corvane::ui
