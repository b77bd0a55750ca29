// The smartphones on sale: their days and weeks, their income, their cards and their saved records.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"
#include "Services/AudioProperties.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Game/Sales/SalesCards.h"
#include "UI/Stages/Marketing/MarketingCampaign.h"
#include "UI/Stages/Marketing/MarketingStage.h"

namespace corvane {

namespace {

using logic::CorvaneLogic;
using logic::Profile;
using ui::SalesCards;

// Carries phones from release to sale and turns the passing of days and weeks into income,
// followers and cards. The release starts a sale in the logic, the clock drives it, and the
// logic's events go out to the cards, the balances and the money bubble. LinkSalesAfterLoad adds
// the company's side: the sale records follow the logic's events, and the saved sales are put back
// on the cards. It needs a loaded company.
void LinkCards(CorvaneLogic& logic, SalesCards& cards) {
    logic.StartSalesActionEvent.Add(cards, &SalesCards::StartSales);
    logic.SellActionInWeek.Add(cards, &SalesCards::AddWeekInSaleObject);
    logic.SellActionInDay.Add(cards, &SalesCards::AddDayInSaleObject);
    logic.FinalSalesActionEvent.Add(cards, &SalesCards::DeleteSales);
}

void SellForDay(Corvane& game) {
    // The campaign's boosts are read on the day itself, so they must still hold when this runs.
    // The campaign counts its day down only afterwards.
    const ui::MarketingCampaign& campaign = game.ui.marketing.marketingCampaign;
    game.logic.SalesForDay(game.Company().finance.CurrentCountShares, campaign.SalesBoost,
                           campaign.FollowersBoost);
}

void AnnounceIncome(Corvane& game, float income) {
    // The leading true marks the bubble as income, where rent and production costs pass false. No
    // money moves here: the balance changes through SaleActionEvent.
    game.ui.game.AddBubbleMoney(true, ToLong(income), Translate("production_income"));
    game.audio.PlaySound(AudioProperties::cashSound);
}

} // namespace

void LinkSales(Corvane& game) {
    CorvaneLogic& logic = game.logic;
    game.ui.game.release.StartSalesActionEvent.Add(logic, &CorvaneLogic::StartSales);
    LinkCards(logic, game.ui.game.sales);
    logic.gameTime.OnDayEndedEvent += [&](int) { SellForDay(game); };
    // After the sales, so that the promotion's last day still counts.
    logic.gameTime.OnDayEndedEvent.Add(game.ui.marketing.marketingCampaign,
                                       &ui::MarketingCampaign::PresentationDayPassed);
    logic.gameTime.OnWeekEndedEvent.Add(logic, &CorvaneLogic::SalesForWeek);
    logic.SaleActionEvent.Add(game, &Corvane::AddMoney);
    logic.FollowersForSaleActionEvent.Add(game, &Corvane::AddFollowers);
    logic.AddBubbleWithIncome += [&](float income) { AnnounceIncome(game, income); };
}

void LinkSalesAfterLoad(Corvane& game) {
    CorvaneLogic& logic = game.logic;
    Profile& company = game.Company();
    // These four handlers make the company's sale records follow the logic as a phone is added,
    // changed, removed or has its sale state changed.
    logic.ChangeIsSaleEvent.Add(company, &Profile::ChangeIsSale);
    logic.AddSmartphonePrototypeStructEvent.Add(company, &Profile::AddSmartphonePrototypeStruct);
    logic.ChangeSmartphonePrototypeStructEvent.Add(company, &Profile::ChangeSmartphonePrototypeStruct);
    logic.RemoveSmartphonePrototypeStructEvent.Add(company, &Profile::RemoveSmartphonePrototypeStruct);
    // The list is handed to the company before Save is asked for. With the two handlers swapped,
    // the save could be asked for with the old list.
    game.ui.game.sales.SaveSalesEvent.Add(company, &Profile::SaveSalesPropertiesList);
    // The clock makes one write of all that a day asks for.
    game.ui.game.sales.SaveSalesEvent.Add(game, &Corvane::Save);
    // Comes last, so that a save raised while the cards are set up already finds its handlers.
    game.ui.game.sales.SetupGame(company.productSalesProperties);
}

} // namespace corvane
