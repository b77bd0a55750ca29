// One card of the contract board.
#pragma once

#include "Engine/Widgets.h"

namespace corvane {
class LocalizedText;
}

namespace corvane::logic {
struct Contract;
}

namespace corvane::ui {

class ContractPrefab : public Node {
public:
    ContractPrefab(const logic::Contract& contract, int storyRow);

    void ActiveButton() { AcceptButton.SetInteractable(true); }
    void InactiveButton() { AcceptButton.SetInteractable(false); }
    void ShowAccepted(const char* captionKey);
    void ShowOffered();

    Button& AcceptButton = Add<Button>("accept");

private:
    void ShowStory();

    Text& story_ = Add<Text>("story");
    LocalizedText& caption_;
    int storyRow_;
};

} // namespace corvane::ui
