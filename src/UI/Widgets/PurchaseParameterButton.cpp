/*
 * Shows the prices of a purchase and whether it can be made. The public methods choose a look, and
 * SetLook applies it to the button, its covers and the opacity. SetLook works out the locked look
 * from whether max is shown, so max must be set before it is called.
 */
#include "UI/Widgets/PurchaseParameterButton.h"

#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"
#include "Services/Functions.h"
#include "Services/Tweens.h"

namespace corvane::ui {

namespace {

// What the company cannot pay for yet is drawn faint.
constexpr float BlockedAlpha = 0.4f;
constexpr float FadeDuration = 0.1f;

} // namespace

PurchaseParameterButton::PurchaseParameterButton() {
    blocked.SetInteractable(false);
}

void PurchaseParameterButton::Setup(const logic::WorkerLevelUpDataMessage& message) {
    max.SetActive(message.max);
    SetLook(!message.max && !message.blocked, message.blocked, 0);
    ChangeValueTexts(message.moneyPoints, message.enhancePoints);
}

void PurchaseParameterButton::ChangeValueTexts(std::int64_t money, float enhance) {
    textMoneyPoints.Set(Functions::CutIntValue(money));
    textResearchPoints.Set(Functions::CutIntValue(ToLong(enhance)));
}

void PurchaseParameterButton::DoInactiveButton() {
    SetLook(false, true, FadeDuration);
}

// An affordable price must not reopen a button that MaxValue closed; only NotMaxValue lifts that.
void PurchaseParameterButton::DoActiveButton() {
    if (!maxValue_)
        SetLook(true, false, FadeDuration);
}

void PurchaseParameterButton::MaxValue() {
    maxValue_ = true;
    max.SetActive(true);
    SetLook(false, false, 0);
}

// The rest of the look stays as it is until the next call that sets one.
void PurchaseParameterButton::NotMaxValue() {
    maxValue_ = false;
    max.SetActive(false);
}

void PurchaseParameterButton::PrerequisiteLocked() {
    NotMaxValue();
    SetLook(false, false, 0);
}

void PurchaseParameterButton::SetLook(bool interactable, bool isBlocked, float fadeDuration) {
    button.SetInteractable(interactable);
    blocked.SetActive(isBlocked);
    locked.SetActive(!interactable && !isBlocked && !max.ActiveSelf());

    const float target = isBlocked ? BlockedAlpha : 1;
    // A repeated target ends here, so a second DoInactiveButton does not restart the fade.
    if (std::exchange(targetOpacity_, target) == target)
        return;
    // A fade still running heads for the newest target too, so the last call always wins.
    const auto step = [this, start = Opacity()](float t) { SetOpacity(Lerp(start, targetOpacity_, t)); };
    // Starting from the present opacity avoids a jump: from 1 to 0.4, half way gives 0.7. A hidden
    // button gets a duration of 0.
    Tween(*this, step, ActiveInHierarchy() ? fadeDuration : 0, Easing::Linear);
}

} // namespace corvane::ui
