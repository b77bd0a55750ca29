/*
 * Makes one card for each phone and finds it again by a name built from the phone's release index,
 * so no list of cards is kept. Setup clears the container and then adds the cards through the same
 * path as a single new phone.
 */
#include "UI/Stages/Devices/SmartphoneCards.h"

#include "Logic/Dynamic/Products/SmartphoneProduct.h"
#include "UI/Stages/Devices/DevicePrefab.h"

namespace corvane::ui {

namespace {

// Creation and lookup must agree on this name; index 4 gives "smartphone-4".
std::string CardName(int index) {
    return "smartphone-" + std::to_string(index);
}

} // namespace

void SmartphoneCards::Setup(const std::vector<Phone>& released) {
    container_.DestroyChildren();
    for (const Phone& phone : released)
        CreateDevicePrefab(phone);
}

void SmartphoneCards::CreateDevicePrefab(const Phone& phone) {
    auto& card = container_.Add<DevicePrefab>(CardName(phone->indexInReleasedProduct));
    card.index = phone->indexInReleasedProduct;
    card.ChangeSmartphoneProduct(phone);
    // Listeners get the button last, when the card is already filled. They must subscribe before
    // Setup to hear of its cards.
    ButtonForUpdateSmartphoneEvent(card.updateButton, phone);
}

void SmartphoneCards::UpdateSmartphones(const std::vector<logic::SmartphonePrototypeStruct>& snapshots) {
    // A snapshot whose phone has no card here is skipped. Only the earned and sold labels change.
    for (const auto& snapshot : snapshots)
        if (Node* card = container_.Find(CardName(snapshot.indexInReleasedProduct)))
            static_cast<DevicePrefab*>(card)->UpdateSoldAndEarned(snapshot.earnedMoney, snapshot.soldCopies);
}

} // namespace corvane::ui
