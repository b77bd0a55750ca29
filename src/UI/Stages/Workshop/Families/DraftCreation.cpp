/*
 * Keeps the design of a laptop or VR headset as a draft among the company's products. Edits and
 * loaded products end in `SaveDraft`, which stores a copy of the prototype, while `CleanPrototype`
 * drops the draft. The refreshes at the end turn the prototype's performance into texts and bar
 * fills.
 */
#include "UI/Stages/Workshop/Families/DraftCreation.h"

#include "Engine/Numbers.h"
#include "Logic/Dynamic/Products/VRPerformance.h"
#include "Logic/Dynamic/Profile.h"
#include "Services/Functions.h"

namespace corvane::ui {

using namespace logic;

template <class Family>
void DraftCreation<Family>::ChooseLevel(const data::Parameter& parameter, int level) {
    const auto& opened = this->Company()->products.*Family::Opened;
    const int limit = Family::Parameters::MaximumSelection(opened, parameter.name);
    // With a limit of 3, a level of 5 is stored as 3 and one of -1 as 0.
    this->prototype_->SetParameter(parameter.name, Clamp(level, 0, limit));
}

template <class Family>
void DraftCreation<Family>::CleanPrototype() {
    if (!this->Company())
        return;
    this->prototype_->productName.clear();
    FamilyCreation<Family>::CleanPrototype();
    this->ShowCategory(0);
    (this->Company()->products.*Family::Draft).reset();
}

template <class Family>
void DraftCreation<Family>::LoadProduct(const Product& product) {
    this->prototype_->productName = product.productName;
    // The slider works in positions, so the stored markup is turned back into one: the smallest
    // markup gives 0, the largest 1.
    this->TakeDesign(
        product, InverseLerp(ProductBase::MinExtraCharge, ProductBase::MaxExtraCharge, product.extraCharge));
    this->ShowCategory(0);
    SaveDraft();
}

template <class Family>
void DraftCreation<Family>::SaveDraft() {
    if (!this->Company())
        return;
    // A new product takes the place of the old draft, so whoever still holds the old one sees no
    // change in it.
    const auto draft = this->Company()->products.*Family::Draft = std::make_shared<Product>();
    draft->CopyDesign(*this->prototype_);
    draft->productName = this->prototype_->productName;
}

template class DraftCreation<LaptopFamily>;
template class DraftCreation<VRFamily>;

Color LaptopCreation::TemperatureColor(float degrees) {
    // 70 degrees gets the colour of a full bar, 84 that of a half-full one and 85 that of an empty
    // one.
    return ValueBar::ColorForPercent(degrees <= 70 ? 100 : degrees < 85 ? 50 : 0);
}

void LaptopCreation::RefreshConfiguration() {
    DraftCreation::RefreshConfiguration();
    const LaptopPerformanceResult& result = prototype_->performance;
    // The bar is full at 260 FPS, so 130 fill half of it.
    fps.Show(std::to_string(result.fps) + " FPS", float(result.fps) / 260);
    // The bar spans 45 to 105 degrees: 75 gives (75 - 45) / 60, or half.
    temperature.Show(std::to_string(RoundToInt(result.temperature)) + "°C", (result.temperature - 45) / 60);
    temperature.bar.SetColor(TemperatureColor(result.temperature));
    balance.Show(std::to_string(RoundToInt(result.balance)) + "%", result.balance / 100);
}

void VRCreation::RefreshConfiguration() {
    DraftCreation::RefreshConfiguration();
    const VRPerformanceResult& result = prototype_->performance;
    const VRPerformance::Indicators fills = VRPerformance::IndicatorValues(prototype_->properties, result);
    fps.Show(std::to_string(result.fps) + " FPS", fills.fps);
    latency.Show(Functions::WithDecimalSeparator(NumberText(result.latency, 1, 1)) + " ms", fills.latency);
    comfort.Show(std::to_string(RoundToInt(result.comfort)) + "%", fills.comfort);
}

} // namespace corvane::ui
