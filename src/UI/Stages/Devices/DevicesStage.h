// The devices that the company has released: one card each, in the order in which the cards were made.
#pragma once

#include "UI/StageBase.h"
#include "UI/Stages/Devices/SmartphoneCards.h"

#include <map>

namespace corvane::logic {
class ProductBase;
}

namespace corvane::ui {

class DeviceCard;

class DevicesStage : public FramedStage {
public:
    /// Starts afresh with the cards of a company's phones. The other families follow with `Refresh`.
    void SetupDevice(const std::vector<SmartphoneCards::Phone>& released);
    void CreateSmartphonePrefab(const SmartphoneCards::Phone& phone);

    template <class Family>
    using Released = std::shared_ptr<typename Family::Product>;
    /// Gives a family one filled card for each product in the list, and no other. `linkButton` gets the
    /// update button of each new card.
    template <class Family>
    void Refresh(const std::vector<Released<Family>>& released,
                 const std::function<void(Button&, Released<Family>)>& linkButton);

    Node& deviceContainer = Add("cards");
    Node& emptyBlock = Add("empty");
    SmartphoneCards smartphones{deviceContainer};

    Event<> OnEnableEvent;

protected:
    void OnEnable() override { OnEnableEvent(); }

private:
    void RefreshEmptyState() { emptyBlock.SetActive(deviceContainer.ChildCount() == 0); }

    /// By family key. A card keeps its product alive, so the address stays that product's.
    std::map<std::string_view, std::map<const logic::ProductBase*, DeviceCard*>> familyCards_;
};

} // namespace corvane::ui
