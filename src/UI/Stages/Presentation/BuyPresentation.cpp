/*
 * Sells followers for money at an offer worked out from the device that WithDevice passes.
 * OnEnable stores the price and the gain, the texts show them, and Buy uses the same stored
 * numbers, so a press charges what the panel displays.
 */
#include "UI/Stages/Presentation/BuyPresentation.h"

#include "Logic/Marketing/Presentations.h"
#include "UI/Stages/Presentation/PresentationTexts.h"

namespace corvane::ui {

using logic::CorvaneLogic;

BuyPresentation::BuyPresentation() {
    buyButton.Clicked.Add(*this, &BuyPresentation::Buy);
}

void BuyPresentation::OnEnable() {
    if (CorvaneLogic::handler && CorvaneLogic::handler->currentProfile)
        Recalculate();
    // Runs without a company too, and then shows the stored offer, which starts as zeros.
    RefreshStaticTexts();
}

void BuyPresentation::Recalculate() {
    logic::presentations::WithDevice(*CorvaneLogic::handler, [this](const logic::ProductBase& device) {
        const auto offer = logic::presentations::CalculateOffer(device);
        price5_ = offer.price;
        fansGain_ = offer.followers;
    });
}

void BuyPresentation::RefreshStaticTexts() {
    price5PercentText.Set("-" + Short(price5_));
    fansGainText.Set("+" + Short(fansGain_));
}

void BuyPresentation::Buy() {
    CorvaneLogic& logic = *CorvaneLogic::handler;
    logic.PayMoney(price5_);
    logic.SetFollowersPoints(logic.FollowersPoints() + float(fansGain_));
}

} // namespace corvane::ui
