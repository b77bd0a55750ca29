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

    /// Uncovers the button and shows its caption and icon in full.
    void ActiveButton() { ShowButton(true); }
    /// Covers the button and fades its caption and icon to half.
    void InactiveButton() { ShowButton(false); }
    void ShowAccepted(const char* captionKey);
    void ShowOffered();

    Button& AcceptButton = Add<Button>("accept");
    /// Shown while the contract cannot be accepted.
    Node& BlockImage = AddHidden("blocked");
    LocalizedText& TextButton;
    Image& IconButton = Add<Image>("icon");

private:
    void ShowButton(bool active);
    void ShowStory();

    Text& story_ = Add<Text>("story");
    int storyRow_;
};

} // namespace corvane::ui
