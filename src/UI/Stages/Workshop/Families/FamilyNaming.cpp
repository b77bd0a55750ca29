/*
 * Settles the name of a new product and keeps the device cards in step with the released models
 * and the pending one. `RefreshDevices` hands the products to the existing cards while these still
 * match, and otherwise builds all of them again. A card with a negative index stands for the
 * pending product, the others for the release at their index.
 */
#include "UI/Stages/Workshop/Families/FamilyNaming.h"

#include "Engine/Strings.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"

#include <algorithm>

namespace corvane::ui {

using namespace logic;

template <class Family>
std::string FamilyNaming<Family>::DefaultName() {
    // Needs a running logic with a current profile, which `OnEnable` checks before it calls this.
    // With two releases the number is 3.
    const auto& released = CorvaneLogic::handler->currentProfile->products.*Family::Released;
    return FillPlaceholders(Family::DefaultName, {std::to_string(released.size() + 1)});
}

template <class Family>
void FamilyNaming<Family>::OnEnable() {
    if (CorvaneLogic::handler && CorvaneLogic::handler->currentProfile)
        placeholder.Set(DefaultName());
    NamingStage::OnEnable();
}

template <class Family>
void FamilyNaming<Family>::SaveName() {
    const std::string typed = inputProductName.Current();
    // The headphones page keeps a name of blanks as typed; starting the production names it by default.
    const bool unnamed = std::is_same_v<Family, HeadphonesFamily> ? typed.empty() : Trim(typed).empty();
    // Trimming serves only the test above: a typed name keeps the blanks around it.
    productName = unnamed ? DefaultName() : typed;
}

template <class Family>
void FamilyNaming<Family>::SetName(const std::string& name) {
    inputProductName.inputField.Set(name);
    productName = name;
}

template <class Family>
void FamilyNaming<Family>::RefreshDevices(const Products& products, const std::shared_ptr<Product>& pending) {
    if (CardsMatch(products, pending != nullptr)) {
        for (Card* card : cards_)
            card->ChangeProduct(card->index < 0 ? pending : products[std::size_t(card->index)]);
        return;
    }
    displayedProducts_ = &products;
    // `cards_` points at the container's children, so it must be emptied together with them.
    deviceContainer.DestroyChildren();
    cards_.clear();
    for (const auto& product : products)
        CreateDevicePrefab(product);
    if (pending)
        CreateDevicePrefab(pending);
}

template <class Family>
bool FamilyNaming<Family>::CardsMatch(const Products& products, bool hasPending) const {
    const auto isStale = [&](const Card* card) {
        return card->index >= std::ssize(products) || (card->index < 0 && !hasPending);
    };
    // The count alone is not enough. When the pending product joins three releases, there are
    // still four cards for four products, but the one with the negative index is now stale.
    // Comparing the list's address catches a change to another list.
    return displayedProducts_ == &products && cards_.size() == products.size() + hasPending &&
           std::ranges::none_of(cards_, isStale);
}

template <class Family>
void FamilyNaming<Family>::CreateDevicePrefab(const std::shared_ptr<Product>& product) {
    Card& card = deviceContainer.Add<Card>(std::to_string(cards_.size()));
    cards_.push_back(&card);
    card.index = product->indexInReleasedProduct;
    card.ChangeProduct(product);
    // Products in other phases, such as one still pending, get a card whose button is not
    // announced.
    if (product->phase == ProductPhase::Sales || product->phase == ProductPhase::Complete)
        ButtonForUpdateEvent(card.updateButton, product);
}

template class FamilyNaming<HeadphonesFamily>;
template class FamilyNaming<SmartWatchFamily>;
template class FamilyNaming<TelevisionFamily>;
template class FamilyNaming<LaptopFamily>;
template class FamilyNaming<VRFamily>;

} // namespace corvane::ui
