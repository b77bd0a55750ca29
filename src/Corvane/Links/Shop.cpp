// The shop's grants and one-time rewards, each of which is saved at once.
#include "Corvane/Links/Links.h"

#include "Ads/AdsReward.h"
#include "Corvane/Corvane.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Info/InfoStage.h"
#include "UI/Stages/Shop/ShopStage.h"

namespace corvane {

namespace {

using logic::Profile;
using ui::ShopStage;

/// Only the shop's grant, from an advert or the daily reward, lifts game over. Sales, bubbles, loans and the
/// reward of a link that come meanwhile do not.
enum class Lifts : bool { Nothing, GameOver };

// Does nothing without a company. The save comes last, so that it is asked for with the new
// balance and after game over has been lifted.
void GrantMoney(Corvane& game, std::int64_t amount, Lifts lifts) {
    if (!game.HasCompany())
        return;
    game.AddMoney(amount);
    if (lifts == Lifts::GameOver)
        game.ui.info.NotGameOver();
    game.Save();
}

void GrantEnhance(Corvane& game, float amount) {
    if (!game.HasCompany())
        return;
    game.AddEnhanceReal(amount);
    game.Save();
}

void RewardVisit(Corvane& game, Event<>& opened, int Profile::*flag) {
    opened += [&game, flag] {
        // No check for a company is needed, because these handlers are attached only after one is
        // loaded.
        game.Company().*flag = 1;
        game.AddEnhanceReal(ShopStage::LinkEnhance);
        // GrantMoney ends with the save, so it must stay last: the flag and the research points
        // set above are covered by that same save. Nothing is passed because a link's reward must
        // not end game over.
        GrantMoney(game, ShopStage::LinkMoney, Lifts::Nothing);
    };
}

void LinkAdverts(ads::AdsReward& ads, ui::MoneyAndEnhanceShop& offers) {
    // The click only asks for the advert. The reward comes back through the grant events below,
    // which call the panel's own buttons, and the money or points then arrive by its AddMoneyEvent
    // and AddEnhanceEvent.
    offers.adsMoney.Clicked.Add(ads, &ads::AdsReward::RewardCoin);
    offers.adsEnhance.Clicked.Add(ads, &ads::AdsReward::RewardEnhance);
    ads.GrantCoin.Add(offers, &ui::MoneyAndEnhanceShop::AdsMoneyButton);
    ads.GrantEnhance.Add(offers, &ui::MoneyAndEnhanceShop::AdsEnhanceButton);
}

// The handler reads the company's total of research points besides the two balances, so it is
// linked after the load.
void LinkBalances(Corvane& game) {
    const auto check = [&game](auto...) {
        game.ui.shop.CheckCurrentValue(game.logic.MoneyPoints(), game.logic.EnhancePoints(),
                                       game.Company().enhancePointForAllGame);
    };
    game.ui.shop.OnEnabledShopEvent += check;
    game.logic.OnMoneyPointsChangesEvent += check;
    game.logic.OnEnhancePointsChangesEvent += check;
}

} // namespace

void LinkShop(Corvane& game) {
    ShopStage& shop = game.ui.shop;
    LinkAdverts(game.ads, shop.moneyAndEnhanceShop);
    // The daily reward uses this panel too, which is why both it and the advert lift game over.
    shop.moneyAndEnhanceShop.AddMoneyEvent +=
        [&](std::int64_t amount) { GrantMoney(game, amount, Lifts::GameOver); };
    shop.moneyAndEnhanceShop.AddEnhanceEvent += [&](float amount) { GrantEnhance(game, amount); };
    // With a company the clock runs again when the shop closes. Without one PauseGame gets true,
    // and the game stays held.
    shop.CloseShopEvent += [&] { game.ui.game.PauseGame(!game.HasCompany()); };
}

void LinkShopAfterLoad(Corvane& game) {
    ShopStage& shop = game.ui.shop;
    LinkBalances(game);
    // Buff 1 passes true and any other value passes false. The buff is read at the check, so a
    // promotion gained or used up since the last one counts.
    shop.CheckTeamBuffEvent += [&] { shop.ChangeAdsTeam(game.Company().team.teamParametersBuff == 1); };
    RewardVisit(game, shop.OpenDiscord, &Profile::isOpenDiscord);
    RewardVisit(game, shop.OpenTwitter, &Profile::isOpenTwitter);
    RewardVisit(game, shop.OpenYoutube, &Profile::isOpenYoutube);
    RewardVisit(game, shop.OpenTelegram, &Profile::isOpenTelegram);
}

void OpenShop(Corvane& game) {
    game.ui.shop.OpenShopFromProfile();
}

} // namespace corvane
