// The advert break, the daily reward and its reminders. Each advert's grant is wired by its own area.
#include "Ads/AdsReward.h"
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"
#include "Services/DailyRewardInactivityPush.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/DailyRewards.h"
#include "UI/Stages/Game/Events/RatePrompt.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Shop/ShopStage.h"

namespace corvane {

namespace {

/// The clock runs again only if the advert was what stopped it.
void HoldClockUnderAdverts(Corvane& game) {
    game.ads.ShowingChanged += [&game, held = false](bool showing) mutable {
        if (showing)
            held = game.logic.gameTime.CheckTimeStatus();
        if (held)
            game.ui.game.PauseGame(showing);
    };
}

void LinkDailyReward(Corvane& game) {
    ui::DailyRewards& daily = game.ui.game.dailyRewards;
    ui::MoneyAndEnhanceShop& shop = game.ui.shop.moneyAndEnhanceShop;
    daily.ClaimMoneyEvent.Add(shop, &ui::MoneyAndEnhanceShop::ClaimDailyMoneyReward);
    daily.ClaimEnhanceEvent.Add(shop, &ui::MoneyAndEnhanceShop::ClaimDailyEnhanceReward);
    game.ui.game.ratePrompt.SecondPhoneOnSaleEvent.Add(daily, &ui::DailyRewards::NotifyFirstPhoneCreated);
}

} // namespace

void LinkRewards(Corvane& game) {
    HoldClockUnderAdverts(game);
    LinkDailyReward(game);
    game.Add<DailyRewardInactivityPush>("reminders");
}

} // namespace corvane
