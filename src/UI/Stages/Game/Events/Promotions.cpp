/*
 * Offers four kinds of advert in a fixed order, one button for each call to
 * `SpawnPromoNotification`. The button's name is its reward kind, and that name goes out with
 * `ShowRewardedVideoEvent` on a tap and is matched again in `OnRewarded`. Spawning does not clear
 * an earlier offer, so that takes `DestroyPromoPrefab` or a reward.
 */
#include "UI/Stages/Game/Events/Promotions.h"

#include "Engine/Log.h"
#include "Services/Functions.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Shop/MoneyAndEnhanceShop.h"

#include <array>

namespace corvane::ui {

namespace {

constexpr std::array OfferCycle{"team_promo", "enhance", "coin", "time_promo"};

} // namespace

void Promotions::SpawnPromoNotification() {
    Log::Info("promoIndex1 " + std::to_string(promoIndex_));
    Button& offer = Add<Button>(OfferCycle[promoIndex_]);
    offer.Add<Text>("amount", AmountText(offer.Name()));
    offer.Clicked += [this, &offer] { ShowPromoRewardWithAd(offer); };
    Log::Info("promoIndex2 " + std::to_string(++promoIndex_));
    // After "time_promo" at index 3 the increment gives 4, and 4 % 4 = 0 starts the cycle again,
    // so the lookup above stays in range.
    promoIndex_ %= OfferCycle.size();
    Log::Info("promoIndex3 " + std::to_string(promoIndex_));
}

std::string Promotions::AmountText(std::string_view kind) const {
    if (kind == "enhance")
        return "+" + std::to_string(MoneyAndEnhanceShop::OfferedEnhance(screen_.enhanceForAllGame));
    if (kind == "coin")
        return "+" + Functions::CutIntValue(MoneyAndEnhanceShop::OfferedMoney(screen_.money));
    return {};
}

void Promotions::DestroyPromoPrefab() {
    DestroyChildren();
}

void Promotions::ShowPromoRewardWithAd(Node& offer) {
    awaitingReward_ = &offer;
    ShowRewardedVideoEvent(offer.Name());
}

void Promotions::OnRewarded(std::string_view kind) {
    if (awaitingReward_ && awaitingReward_->Name() == kind)
        awaitingReward_->Destroy();
}

} // namespace corvane::ui
