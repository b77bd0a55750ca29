// A buy button with a money and a research price and four looks: available, blocked, at maximum and locked.
#pragma once

#include "Engine/Widgets.h"

#include <cstdint>

namespace corvane::logic {
struct WorkerLevelUpDataMessage;
}

namespace corvane::ui {

/// Asking for the look that it has already costs nothing.
class PurchaseParameterButton : public Node {
public:
    PurchaseParameterButton();

    void Setup(const logic::WorkerLevelUpDataMessage& message);
    void ChangeValueTexts(std::int64_t money, float enhance);

    /// Not affordable.
    void DoInactiveButton();
    /// Affordable, unless at maximum.
    void DoActiveButton();
    void MaxValue();
    void NotMaxValue();
    void PrerequisiteLocked();

    bool IsBlockedButton() const { return blocked.ActiveSelf(); }
    bool IsMaxValue() const { return maxValue_; }

    Button& button = Add<Button>("button");
    Text& textMoneyPoints = Add<Text>("money");
    Text& textResearchPoints = Add<Text>("research");
    /// The cover of the blocked look. A screen that wants its presses makes it interactable.
    Button& blocked = AddHidden<Button>("blocked");
    Node& max = AddHidden("max");
    Node& locked = AddHidden("locked");

private:
    void SetLook(bool interactable, bool isBlocked, float fadeDuration);

    bool maxValue_ = false;
    float targetOpacity_ = 1;
};

} // namespace corvane::ui
