/*
 * Turns the cost of one copy, the markup and the batch size into the page's texts, and hands back
 * the outlay for the caller to check against the money.
 */
#include "UI/Stages/Workshop/Pages/ProductionPage.h"

#include "Engine/Numbers.h"
#include "Services/Functions.h"

#include <cmath>

namespace corvane::ui {

float ProductionPage::Show(float productionCost, float extraCharge, int numberOfCopies) {
    const float outlay = float(numberOfCopies) * productionCost;
    // Only the texts are rounded up. A cost of 10.5 with a markup of 0.25 shows 11, 14 and (25%),
    // yet 1000 copies cost 10500, not 11000.
    textProductionCost.Set(NumberText(std::ceil(productionCost)));
    textSellingPrice.Set(NumberText(std::ceil((1 + extraCharge) * productionCost)));
    textExtraChargePercent.Set("(" + NumberText(std::ceil(extraCharge * 100)) + "%)");
    textNumberOfCopies.Set(Functions::CutIntValue(numberOfCopies));
    textProductionOutlay.Set(Functions::CutIntValue(ToLong(outlay)));
    return outlay;
}

void ProductionPage::ResetSliders() {
    sliderExtraCharge.Set(0);
    sliderNumberOfCopies.Set(0);
}

} // namespace corvane::ui
