// One office on the offices screen: its picture, desks and rent, and the button that buys it or moves there.
#pragma once

#include "UI/Widgets/PurchaseParameterButton.h"

namespace corvane::logic {
struct Office;
}

namespace corvane::ui {

class OfficeCard : public Node {
public:
    explicit OfficeCard(const logic::Office& office);

    void ShowMarks(bool owned, bool current);

    /// The pay button was pressed, blocked or not.
    Event<> Clicked;

    PurchaseParameterButton& pay = Add<PurchaseParameterButton>("pay");

private:
    Node& currentMark_ = AddHidden("current");
    Node& ownedMark_ = AddHidden("owned");
};

} // namespace corvane::ui
