// The finances screen: the loan's money, calendar and saved record, and the shares and their value.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Finances/CreditForm.h"
#include "UI/Stages/Finances/Credits.h"
#include "UI/Stages/Finances/FinancesStage.h"
#include "UI/Stages/Finances/SharesForBuy.h"
#include "UI/Stages/Finances/SharesForSell.h"
#include "UI/Stages/Offices/OfficeStage.h"

namespace corvane {

namespace {

using ui::Credits;
using ui::FinancesStage;

// There is no company check here, so the flag may change only while a company is loaded.
void SaveIsHaveCreditInProfile(Corvane& game, bool isHaveCredit) {
    game.Company().finance.IsHaveCredit = isHaveCredit;
}

// The cast assigns only the `Loan` base part, so what `Finance` itself adds, apart from the loan,
// keeps its value.
void SaveCreditDataInProfile(Corvane& game, const logic::Loan& loan) {
    if (game.HasCompany())
        static_cast<logic::Loan&>(game.Company().finance) = loan;
}

// The change event belongs to the loan object and not to the screen, so each new current loan has
// to be subscribed to again or its changes would not reach the profile.
void ChangeCurrentCredit(Corvane& game) {
    game.ui.finances.credits.CurrentCredit()->CreditDataChangedEvent +=
        [&game](const logic::Loan& loan) { SaveCreditDataInProfile(game, loan); };
}

void ChangeCountShare(Corvane& game, int value) {
    game.Company().finance.CurrentCountShares = value;
}

// The price is worked out from the improvements, the team's skill points and the cost of the
// current office. Levels count from 1 and the list from 0, so level 1 reads entry 0; a level
// outside the list makes `at` throw.
void Revalue(Corvane& game) {
    const ui::OfficeStage& offices = game.ui.office;
    const logic::Office& office = offices.Offices->at(std::size_t(offices.CurrentLevel() - 1));
    game.ui.finances.CalculatePriceOfAllShares(
        game.logic.DesignOfAllImprovements(), game.logic.TechnologyOfAllImprovements(),
        game.Company().team.GetTeamAllSkillPoints(), office.CostInMoney);
}

// The loan's money enters through `AddMoney` and its payments leave through `PayInMoney`, while
// payments follow the month and penalties the day.
void LinkCredits(Corvane& game, Credits& credits) {
    credits.gameStage = &game.ui.game;
    credits.GiveCreditEvent.Add(game, &Corvane::AddMoney);
    game.logic.gameTime.OnMonthEndedEvent.Add(credits, &Credits::PayCreditForMonth);
    credits.PayCreditEvent.Add(game, &Corvane::PayInMoney);
    game.logic.gameTime.OnDayEndedEvent.Add(credits, &Credits::AddPenaltyForArrearsOfDay);
    credits.OnIsHaveCreditChanged += [&game](bool value) { SaveIsHaveCreditInProfile(game, value); };
    credits.CurrentCreditChangedEvent += [&game] { ChangeCurrentCredit(game); };
}

} // namespace

void LinkFinance(Corvane& game) {
    FinancesStage& screen = game.ui.finances;
    game.logic.OnFollowersPointsChangesEvent.Add(screen, &FinancesStage::CheckCurrentFollowers);
    game.logic.OnMoneyPointsChangesEvent.Add(screen, &FinancesStage::CheckCurrentMoney);
    // The screen can be opened without a company, and then it is given a balance of 0.
    screen.OpenFinanceEvent +=
        [&] { screen.CheckCurrentMoney(game.HasCompany() ? game.logic.MoneyPoints() : 0); };
    LinkCredits(game, screen.credits);
    screen.sharesForSell.ChangeCountSharesEvent += [&game](int value) { ChangeCountShare(game, value); };
    screen.sharesForSell.SellSharesEvent.Add(game, &Corvane::AddMoney);
    screen.sharesForBuy.BuySharesEvent.Add(game, &Corvane::PayInMoney);
}

// The saved loan and shares are put back through handlers that `LinkFinance` has already attached.
void LinkFinanceAfterLoad(Corvane& game) {
    FinancesStage& screen = game.ui.finances;
    const logic::Finance& finance = game.Company().finance;
    screen.credits.SetIsHaveCredit(finance.IsHaveCredit);
    screen.credits.SetupCredits(finance);
    screen.sharesForSell.SetupShares(finance.CurrentCountShares);
    // Added only now because the valuation reads the company. It is repeated at each opening, so
    // it takes in what was bought or hired since.
    screen.OpenFinanceEvent += [&game] { Revalue(game); };
}

} // namespace corvane
