// The debt warning, the rescue loan, game over and the reminder to take a break.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Info/InfoStage.h"

namespace corvane {

using ui::InfoStage;

void LinkDebt(Corvane& game) {
    logic::CorvaneLogic& logic = game.logic;
    InfoStage& info = game.ui.info;
    logic.BreakTimeEvent.Add(info, &InfoStage::BreakActivity);
    logic.StartBreakRoutine();
    logic.OnMoneyPointsChangesEvent.Add(info, &InfoStage::CheckCurrentMoney);
    logic.OnFollowersPointsChangesEvent.Add(info, &InfoStage::CheckCurrentFollowers);
    info.AddMoneyEvent.Add(game, &Corvane::AddMoney);
    info.PayForCreditEvent.Add(game, &Corvane::PayInMoney);
    info.shop.Clicked += [&] { OpenShop(game); };
    info.logOut.Clicked.Add(game, &Corvane::Save);
    info.logOut.Clicked.Add(game, &Corvane::LogOutProfile);
}

void LinkDebtAfterLoad(Corvane& game) {
    logic::Profile& company = game.Company();
    InfoStage& info = game.ui.info;
    // The money is announced first, and a company in debt gets its offer then.
    info.CheckCurrentFollowers(company.followersPoints);
    info.SetupCredit(company.rescueLoanAmount, company.rescueLoanMonths);
    info.ChangeCreditEvent.Add(company, &logic::Profile::ChangeRescueLoan);
    info.ChangeCreditEvent.Add(game, &Corvane::Save);
    company.OnMonthChangesEvent.Add(info, &InfoStage::CheckCredit);
    info.DeleteSaveEvent.Add(game, &Corvane::DeleteProfileGameOver);
    info.DeleteSaveEvent.Add(game, &Corvane::LogOutProfile);
}

} // namespace corvane
