/*
 * Fills a card for one family's product and holds a share in that product. ChangeProduct writes
 * the texts, then sets the button, then builds the picture; UpdateTexts can be called alone when
 * only figures, status or rating have changed. The status depends on the product's phase, and
 * headphones have wordings of their own for two phases.
 */
#include "UI/Stages/Devices/FamilyDevicePrefab.h"

#include "UI/Stages/Devices/CardModel.h"

namespace corvane::ui {

using namespace logic;

template <class Family>
void FamilyDevicePrefab<Family>::ChangeProduct(std::shared_ptr<Product> shown) {
    product = std::move(shown);
    UpdateTexts(*product);
    const bool released = product->phase == ProductPhase::Sales || product->phase == ProductPhase::Complete;
    // Both conditions must hold: a product in production or awaiting reviews stays blocked even
    // when the team is free.
    ActiveButton(released && !TeamIsBusy());
    model.UpdateModel(*product);
}

template <class Family>
void FamilyDevicePrefab<Family>::UpdateTexts(Product& shown) {
    ShowFigures(shown, shown.salesRevenue, shown.productionPaid);
    ShowStatus(shown);
    // This may lower the product's own rating to 10, which is why the product is not const here.
    ShowRanking(shown);
}

template <class Family>
void FamilyDevicePrefab<Family>::ShowStatus(const Product& shown) {
    using enum ProductPhase;
    // Headphones say that they are ready, or give the sales days left. In the same phases the
    // others show production progress and the release date.
    constexpr bool Detailed = Family::Id == data::Family::Headphones;
    if (Detailed && shown.phase == AwaitingReviews)
        dataText.Localize("devices_ready");
    else if (Detailed && shown.phase == Sales)
        dataText.Localize("devices_on_sale", {ReleaseDate(shown), std::to_string(shown.daysRemainSales)});
    else if (shown.phase == Production || shown.phase == AwaitingReviews)
        dataText.Localize("devices_production",
                          {std::to_string(shown.productionDaysPassed), std::to_string(shown.buildDays)});
    else
        dataText.Localize("devices_release", {ReleaseDate(shown)});
}

template class FamilyDevicePrefab<HeadphonesFamily>;
template class FamilyDevicePrefab<SmartWatchFamily>;
template class FamilyDevicePrefab<TelevisionFamily>;
template class FamilyDevicePrefab<LaptopFamily>;
template class FamilyDevicePrefab<VRFamily>;

} // namespace corvane::ui
