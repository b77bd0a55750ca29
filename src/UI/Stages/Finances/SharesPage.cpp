/*
 * Turns the slider's position into a whole percentage and a price. Neither is stored: both are
 * worked out from the slider, the limit and the valuation, and a change to one of these redraws
 * the texts.
 */
#include "UI/Stages/Finances/SharesPage.h"

#include "Engine/Numbers.h"
#include "Logic/Business/Shares.h"
#include "Services/Functions.h"

namespace corvane::ui {

SharesPage::SharesPage(FinancesStage& screen) : financesStage_(screen) {
    slider_.ValueChanged.Add(*this, &SharesPage::ChangeSliderText);
}

void SharesPage::SetPriceOfAllShares(std::int64_t value) {
    priceOfAllShares_ = value;
    ChangeSliderText();
}

void SharesPage::ChangeValueAndTexts(int count, int maxValue) {
    maxValue_ = maxValue;
    slider_.Set(0);
    // A limit of 1 leaves nothing to choose, but that one percent can still be traded.
    slider_.SetInteractable(maxValue > 1);
    button_.SetInteractable(maxValue > 0);
    noShares_.SetActive(maxValue <= 0);
    countText_.Set(" " + std::to_string(count) + "%");
    ChangeSliderText();
}

int SharesPage::ChosenCountShares() const {
    // With a limit of 49, position 0 gives 1 and 0.5 gives 25.
    return maxValue_ > 0 ? RoundToInt(Lerp(1, float(maxValue_), slider_.Value())) : 0;
}

std::int64_t SharesPage::Price() const {
    return logic::shares::Price(ChosenCountShares(), priceOfAllShares_);
}

void SharesPage::ChangeSliderText() {
    percentText_.Set(std::to_string(ChosenCountShares()) + "%");
    priceText_.Set(Functions::CutIntValue(Price()));
}

} // namespace corvane::ui
