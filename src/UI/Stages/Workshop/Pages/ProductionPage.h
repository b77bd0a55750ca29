// The last page of a creation screen, where the markup and the size of the batch are set.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

class ProductionPage : public Node {
public:
    /// Writes the five texts and returns the outlay.
    float Show(float productionCost, float extraCharge, int numberOfCopies);
    void ResetSliders();

    Text& textProductionCost = Add<Text>("cost");
    Text& textSellingPrice = Add<Text>("price");
    Text& textExtraChargePercent = Add<Text>("percent");
    Text& textNumberOfCopies = Add<Text>("count");
    Text& textProductionOutlay = Add<Text>("outlay");
    Slider& sliderExtraCharge = Add<Slider>("markup");
    Slider& sliderNumberOfCopies = Add<Slider>("copies");
};

} // namespace corvane::ui
