// What comes with each phone on sale: the next promotion and, now and then, the rate prompt.
#include "UI/Stages/Game/Events/Promotions.h"
#include "Ads/AdsReward.h"
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/Events/RatePrompt.h"
#include "UI/Stages/Game/GameSpeed.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Shop/ShopStage.h"
#include "UI/Stages/Workers/WorkersStage.h"

namespace corvane {

using ui::Promotions;

namespace {

/// The shop grants the money and the research points.
void LinkAdverts(Corvane& game) {
    ads::AdsReward& ads = game.ads;
    Promotions& promotions = game.ui.game.promotions;
    // The promotions ask for the video here, and the grants come back through the events below, so
    // the two objects need not know each other.
    promotions.ShowRewardedVideoEvent.Add(ads, &ads::AdsReward::ShowRewardedVideo);
    ads.GrantTimePromo.Add(game.ui.game.speed, &ui::GameSpeed::TimePromoButton);
    ads.GrantTeamPromo.Add(promotions, &Promotions::TeamPromoButton);
    // Added after the promotion's own handler, so the shop checks the team's buff once that
    // handler has run.
    ads.GrantTeamPromo.Add(game.ui.shop, &ui::ShopStage::CheckTeamBuff);
    // The four rewards share one method and are told apart by a text key, so a key changed here
    // must also change where OnRewarded compares it.
    ads.OnTeamPromoRewarded += [&] { promotions.OnRewarded("team_promo"); };
    ads.OnEnhanceRewarded += [&] { promotions.OnRewarded("enhance"); };
    ads.OnCoinRewarded += [&] { promotions.OnRewarded("coin"); };
    ads.OnTimePromoRewarded += [&] { promotions.OnRewarded("time_promo"); };
}

} // namespace

void LinkPromotions(Corvane& game) {
    ui::GameStage& stage = game.ui.game;
    // The old promotion is removed before the next one is spawned. In the other order the removal
    // could hit the new one.
    stage.release.PrepareSalesEvent.Add(stage.promotions, &Promotions::DestroyPromoPrefab);
    stage.release.PrepareSalesEvent.Add(stage.promotions, &Promotions::SpawnPromoNotification);
    LinkAdverts(game);
    stage.promotions.EnhancePromoEvent.Add(game, &Corvane::AddEnhanceReal);
    stage.promotions.MoneyPromoEvent.Add(game, &Corvane::AddMoney);
    // The rate prompt follows two things, the sales that start and the years that end.
    game.logic.StartSalesActionEvent.Add(stage.ratePrompt, &ui::RatePrompt::CountSalesStart);
    game.logic.gameTime.OnYearEndedEvent.Add(stage.ratePrompt, &ui::RatePrompt::RateAppTimer);
}

void LinkPromotionsAfterLoad(Corvane& game) {
    Promotions& promotions = game.ui.game.promotions;
    // The team and the workers screen each keep the buff, so both are told. Both are lowered again
    // once a device's sales information is shown.
    promotions.TeamPromoEvent.Add(game.Company().team, &logic::Team::IncreaseBuff);
    promotions.TeamPromoEvent.Add(game.ui.workers, &ui::WorkersStage::IncreaseBuff);
}

} // namespace corvane
