// The offer in the game screen's right column: a bonus for watching an advert, new with each phone on sale.
#pragma once

#include "Engine/Widgets.h"

#include <cstdint>

namespace corvane::ui {

class GameStage;

/// It only asks for the advert. Whoever shows that grants the bonus, and then reports it with `OnRewarded`.
class Promotions : public Node {
public:
    /// The amounts follow the currencies that `screen` was last told of.
    explicit Promotions(const GameStage& screen) : screen_(screen) {}

    /// Shows the next offer of the cycle, as a child named by its reward kind.
    void SpawnPromoNotification();
    void DestroyPromoPrefab();
    /// Removes the offer on screen, if it was tapped and is of this kind.
    void OnRewarded(std::string_view kind);

    void TeamPromoButton() { TeamPromoEvent(); }
    void EnhancePromoButton(float amount) { EnhancePromoEvent(amount); }
    void MoneyPromoButton(std::int64_t amount) { MoneyPromoEvent(amount); }

    /// Asks for an advert of a reward kind: "team_promo", "enhance", "coin" or "time_promo".
    Event<const std::string&> ShowRewardedVideoEvent;
    Event<> TeamPromoEvent;
    Event<float> EnhancePromoEvent;
    Event<std::int64_t> MoneyPromoEvent;

private:
    void ShowPromoRewardWithAd(Node& offer);
    std::string AmountText(std::string_view kind) const;

    const GameStage& screen_;
    std::size_t promoIndex_ = 0;
    /// Empty once the offer is gone, so a late reward cannot take away the one that replaced it.
    Ref<Node> awaitingReward_;
};

} // namespace corvane::ui
