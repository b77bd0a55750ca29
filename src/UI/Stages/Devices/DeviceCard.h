// What the cards of all devices share: name, status, figures, a picture and the button that updates the
// model. scene/devices/DeviceCard.qml draws any of them.
#pragma once

#include "Services/LocalizedText.h"

namespace corvane::logic {
struct ProductFigures;
}

namespace corvane::ui {

class CardModel;

class DeviceCard : public Node {
public:
    DeviceCard();

    void ActiveButton(bool isActive);
    void UpdateSoldAndEarned(std::int64_t earned, int sold);

    Text& nameText = Add<Text>("name");
    LocalizedText& dataText = Add<LocalizedText>("status");
    Text& earnedText = Add<Text>("earned");
    Text& soldText = Add<Text>("sold");
    Text& spentText = Add<Text>("spent");
    Text& rankingText = Add<Text>("ranking");
    Button& updateButton = Add<Button>("update");
    /// Shown while the button cannot be used.
    Node& blockedButtonObject = AddHidden("blocked");
    /// The button's icon and caption, white, and half faded while it cannot be used.
    Image& iconButtonImage = Add<Image>("updateIcon");
    LocalizedText& textButton = Add<LocalizedText>("updateLabel", "devices_update");
    CardModel& model;
    /// The product's `indexInReleasedProduct`, set by whoever makes the card.
    int index = -1;

protected:
    /// Writes every label but the status and the rating.
    void ShowFigures(const logic::ProductFigures& product, std::int64_t earned, std::int64_t spent);
    /// Caps the rating at 10, in the product too, and writes it with as many decimals as it has.
    void ShowRanking(logic::ProductFigures& product);

    /// "5.3.2011"
    static std::string ReleaseDate(const logic::ProductFigures& product);
    static bool TeamIsBusy();
};

} // namespace corvane::ui
