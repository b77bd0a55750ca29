// The marketing screen's calendar and payments, and the way to the presentation.
#include "Corvane/Links/Links.h"

#include "Ads/AdsReward.h"
#include "Corvane/Corvane.h"
#include "Logic/Marketing/Presentations.h"
#include "Services/AudioProperties.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/ProductionProgress.h"
#include "UI/Stages/Marketing/ImproveAdvertising.h"
#include "UI/Stages/Marketing/MarketAnalysis.h"
#include "UI/Stages/Marketing/MarketingCampaign.h"
#include "UI/Stages/Marketing/MarketingStage.h"
#include "UI/Stages/Presentation/Presentation.h"

namespace corvane {

namespace {

using ui::MarketAnalysis;
using ui::MarketingStage;

// The index is that of the channel on the screen, and its own entry holds both prices.
void PayForImprove(Corvane& game, int index) {
    const logic::AdvertisementType& type = game.ui.marketing.Channel(index);
    game.PayInMoneyAndEnhance(type.moneyForImprove, type.enhanceForImprove);
}

// Takes the price from a table of levels whose rows count from 0. A row outside the table makes
// `at` throw before anything is paid.
void PayForLevel(Corvane& game, const auto& rows, int row) {
    const auto& level = rows.at(std::size_t(row));
    game.PayInMoneyAndEnhance(level.costUpgradeInMoney, level.costUpgradeInEnhance);
}

// This event passes the level being reached, so one is subtracted: an upgrade from 2 to 3 passes 3
// and pays row 2.
void PayForUpgradeDaysLevel(Corvane& game, int newLevel) {
    PayForLevel(game, game.Company().marketing.MaxDayLevels, newLevel - 1);
}

// This event passes the level being left, which is already the row: an upgrade from 2 to 3 passes
// 2 and also pays row 2. The two functions must not be made alike unless the events are.
void PayForUpgradeBudgetLevel(Corvane& game, int levelBefore) {
    PayForLevel(game, game.Company().marketing.MaxBudgetLevels, levelBefore);
}

void PayForAdvertising(Corvane& game, std::int64_t amount) {
    game.PayInMoney(amount);
    game.ui.game.AddBubbleMoney(false, amount, Translate("marketing_bubble"));
    game.audio.PlaySound(AudioProperties::cashSound);
}

// The calendar renews the ad offer yearly and the analysis monthly. Both flags are written to the
// company as they change.
void LinkAnalysis(Corvane& game, MarketAnalysis& page) {
    game.logic.gameTime.OnYearEndedEvent.Add(page, &MarketAnalysis::DoActiveShowAdd);
    game.logic.gameTime.OnMonthEndedEvent.Add(page, &MarketAnalysis::DoActiveAnalyze);
    // The click goes to the ads service, and the page gets its reward only when
    // `GrantMarketAnalysis` comes back.
    page.watchAd.Clicked.Add(game.ads, &ads::AdsReward::RewardMarketAnalysis);
    game.ads.GrantMarketAnalysis.Add(page, &MarketAnalysis::ShowAds);
    page.PayAnalysisEvent.Add(game, &Corvane::PayInMoneyAndEnhance);
    page.OpenShopEvent += [&game] { OpenShop(game); };
    page.OnCanAnalyzeChanged += [&game](bool value) { game.Company().marketing.CanAnalyze = value; };
    page.OnCanShowAdsChanged += [&game](bool value) { game.Company().marketing.CanShowAds = value; };
}

// The hub does not take the balances from these events. Any of them makes it raise
// `CheckValueEvent`, whose handler is added after a load and reads all the currencies at once.
void LinkHub(Corvane& game, MarketingStage& hub) {
    hub.OnEnableMarketingEvent.Add(hub, &MarketingStage::InvokeEventForCheckValue);
    game.logic.OnMoneyPointsChangesEvent.Add(hub, &MarketingStage::InvokeEventForCheckValue);
    game.logic.OnEnhancePointsChangesEvent.Add(hub, &MarketingStage::InvokeEventForCheckValue);
    game.logic.OnFollowersPointsChangesEvent.Add(hub, &MarketingStage::InvokeEventForCheckValue);
    game.logic.gameTime.OnYearEndedEvent.Add(hub, &MarketingStage::CheckCurrentYear);
}

// Paying and raising a level are separate events: the upgrade events take the money, and the
// increase events store the new level with the company. Both are needed, or a level would be free
// or would be lost on a reload.
void LinkAdvertising(Corvane& game, ui::ImproveAdvertising& page) {
    page.PayForImprovements += [&game](int index) { PayForImprove(game, index); };
    page.UpgradeMaxDaysEvent += [&game](int level) { PayForUpgradeDaysLevel(game, level); };
    page.UpgradeMaxBudgetEvent += [&game](int level) { PayForUpgradeBudgetLevel(game, level); };
    page.OpenShopEvent += [&game] { OpenShop(game); };
    page.OnDayLevelIncreased += [&game](int level) { game.Company().marketing.CurrentMaxDayLevel = level; };
    page.OnBudgetLevelIncreased +=
        [&game](int level) { game.Company().marketing.CurrentMaxBudgetLevel = level; };
}

void LinkCampaigns(Corvane& game, ui::MarketingCampaign& page) {
    game.logic.gameTime.OnWeekEndedEvent.Add(page, &ui::MarketingCampaign::WeekPassed);
    page.PayForAdvertismentEvent += [&game](std::int64_t amount) { PayForAdvertising(game, amount); };
    page.SaveEvent.Add(game, &Corvane::Save);
}

// The production bar is clickable at any time, but the presentation opens only while some device
// is in production.
void OpenPresentation(Corvane& game) {
    if (logic::presentations::AnyDeviceInProduction(game.logic))
        game.ui.presentation.Activity(true);
}

} // namespace

void LinkMarketing(Corvane& game) {
    MarketingStage& hub = game.ui.marketing;
    LinkAnalysis(game, hub.marketAnalisis);
    LinkHub(game, hub);
    LinkAdvertising(game, hub.improveAdvertising);
    LinkCampaigns(game, hub.marketingCampaign);
    game.ui.game.productionProgress.Clicked += [&game] { OpenPresentation(game); };
}

void LinkMarketingAfterLoad(Corvane& game) {
    MarketingStage& hub = game.ui.marketing;
    logic::Marketing& marketing = game.Company().marketing;
    // Completes the chain begun in `LinkHub`. The game logic is captured by reference, so the
    // balances are those of the moment when the event is raised.
    hub.CheckValueEvent += [&hub, &logic = game.logic] {
        hub.CheckCurrentValue(logic.MoneyPoints(), logic.FollowersPoints(), logic.EnhancePoints());
    };
    hub.CheckCurrentYear(game.Company().CurrentYear());
    hub.marketAnalisis.SetCanAnalyze(marketing.CanAnalyze);
    // The stored levels are put into the page before `SetupMarketing` sets up the hub.
    hub.improveAdvertising.CurrentMaxDayLevel = marketing.CurrentMaxDayLevel;
    hub.improveAdvertising.CurrentMaxBudgetLevel = marketing.CurrentMaxBudgetLevel;
    hub.SetupMarketing(marketing);
}

} // namespace corvane
