// The cards of the released smartphones, which the devices screen and the phone's naming page both keep.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::logic {
class SmartphoneProduct;
struct SmartphonePrototypeStruct;
} // namespace corvane::logic

namespace corvane::ui {

class SmartphoneCards {
public:
    using Phone = std::shared_ptr<logic::SmartphoneProduct>;

    explicit SmartphoneCards(Node& container) : container_(container) {}

    /// Replaces all that is in the container.
    void Setup(const std::vector<Phone>& released);
    void CreateDevicePrefab(const Phone& phone);
    /// Writes the figures of the phones on sale.
    void UpdateSmartphones(const std::vector<logic::SmartphonePrototypeStruct>& snapshots);

    /// Raised once for each new card.
    Event<Button&, Phone> ButtonForUpdateSmartphoneEvent;

private:
    Node& container_;
};

} // namespace corvane::ui
