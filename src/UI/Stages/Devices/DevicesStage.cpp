/*
 * Keeps the cards of all families in one container. Phone cards are left to SmartphoneCards, while
 * the other families are matched by product address in a map for each family. SetupDevice empties
 * the whole container, so it has to run before the Refresh calls that add the other families. Each
 * change ends by checking whether the empty notice is needed.
 */
#include "UI/Stages/Devices/DevicesStage.h"

#include "UI/Stages/Devices/FamilyDevicePrefab.h"

#include <fmt/core.h>

namespace corvane::ui {

using namespace logic;

void DevicesStage::SetupDevice(const std::vector<SmartphoneCards::Phone>& released) {
    // Setup destroys every card in the container, so the pointers to family cards are dropped
    // first; a later Refresh would otherwise reuse a dead card.
    familyCards_.clear();
    smartphones.Setup(released);
    RefreshEmptyState();
}

void DevicesStage::CreateSmartphonePrefab(const SmartphoneCards::Phone& phone) {
    smartphones.CreateDevicePrefab(phone);
    RefreshEmptyState();
}

template <class Family>
void DevicesStage::Refresh(const std::vector<Released<Family>>& released,
                           const std::function<void(Button&, Released<Family>)>& linkButton) {
    using Card = FamilyDevicePrefab<Family>;
    auto& cards = familyCards_[Family::Key];
    // Cards still wanted move back from the old map one by one, and what remains there is
    // obsolete. With cards for A and B and a list of B and C, B is kept, C is made and A is
    // destroyed.
    auto unlisted = std::exchange(cards, {});
    for (const auto& product : released) {
        // For a product without a card, extract gives an empty handle and insert does nothing; the
        // lookup below then adds a null entry to be filled. A product listed twice finds its card
        // the second time.
        cards.insert(unlisted.extract(product.get()));
        DeviceCard*& card = cards[product.get()];
        if (!card) {
            card = &deviceContainer.Add<Card>(
                fmt::format("{}-{}", Family::Key, product->indexInReleasedProduct));
            card->index = product->indexInReleasedProduct;
            // Kept cards were linked when they were made, so only a new one is linked.
            linkButton(card->updateButton, product);
        }
        static_cast<Card*>(card)->ChangeProduct(product);
    }
    for (const auto& [product, card] : unlisted)
        card->Destroy();
    RefreshEmptyState();
}

#define REFRESH_OF(Family)                                                                                   \
    template void DevicesStage::Refresh<Family>(const std::vector<Released<Family>>&,                        \
                                                const std::function<void(Button&, Released<Family>)>&)

// The template's body is in this source file, so each family that callers use needs an
// instantiation here.
REFRESH_OF(HeadphonesFamily);
REFRESH_OF(SmartWatchFamily);
REFRESH_OF(TelevisionFamily);
REFRESH_OF(LaptopFamily);
REFRESH_OF(VRFamily);

} // namespace corvane::ui
