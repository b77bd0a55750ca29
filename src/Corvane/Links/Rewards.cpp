// The advert break, the daily reward and its reminders. What an advert grants is wired by the bonus's own
// area.
#include "Ads/AdsReward.h"
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Engine/Preferences.h"
#include "Logic/CorvaneLogic.h"
#include "Services/DailyRewardInactivityPush.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/DailyRewards.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/ProductRelease.h"

namespace corvane {

namespace {

constexpr int PhonesBeforeDailyReward = 2;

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
    daily.ClaimMoneyEvent.Add(game, &Corvane::AddMoney);
    daily.ClaimMoneyEvent.Add(game, &Corvane::Save);
    daily.ClaimEnhanceEvent.Add(game, &Corvane::AddEnhanceReal);
    daily.ClaimEnhanceEvent.Add(game, &Corvane::Save);
    game.ui.game.release.StartSalesActionEvent += [&daily] {
        if (Prefs().GetInt("PhoneSalesCount") == PhonesBeforeDailyReward)
            daily.NotifyFirstPhoneCreated();
    };
}

} // namespace

void LinkRewards(Corvane& game) {
    HoldClockUnderAdverts(game);
    LinkDailyReward(game);
    game.Add<DailyRewardInactivityPush>("reminders");
}

} // namespace corvane
