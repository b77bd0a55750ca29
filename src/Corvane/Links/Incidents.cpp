// What the staff incidents and the dilemma do to the team and the currencies, and the course of a vacation.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"
#include "Services/AudioProperties.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Incidents/IncidentsProperties.h"
#include "UI/Stages/Info/InfoStage.h"
#include "UI/Stages/Offices/OfficeStage.h"
#include "UI/Stages/Workers/WorkersInOffice.h"

namespace corvane {

namespace {

using logic::Team;

void AnnounceExpenses(Corvane& game, std::int64_t money) {
    game.ui.game.AddBubbleMoney(false, money, Translate("incidents_expenses"));
}

// The order of a dilemma's outcome is money, followers, then enhance points, which are added and
// not paid. A zero cost is still passed on but gets no bubble: 500 money and 0 followers show the
// expense bubble alone.
void ContinueProduction(Corvane& game, std::int64_t money, int followers, float enhance) {
    game.PayInMoney(money);
    if (money != 0)
        AnnounceExpenses(game, money);
    game.PayInFollowers(float(followers));
    if (followers != 0)
        game.ui.game.AddBubbleFollowers(false, followers);
    game.AddEnhance(enhance);
    game.audio.PlaySound(AudioProperties::cashSound);
}

// The worker leaves the team first, because the cards and the office are then redrawn from what
// remains.
void Dismiss(Corvane& game, int index) {
    game.Company().team.FireWorker(index);
    SetupTeam(game);
    game.ui.office.ChangeOfficeUI();
}

// A vacation is counted twice: the team counts the weeks, and the office on the game screen ticks
// the days for the same workers.
void LinkVacations(Corvane& game, Team& team) {
    logic::GameTime& clock = game.logic.gameTime;
    game.ui.info.incidentsProperties.WorkerOnVacation.Add(team, &Team::WorkerOnVacation);
    clock.OnWeekEndedEvent.Add(team, &Team::WeekVacationHasPassed);
    clock.OnDayEndedEvent.Add(team, [&](int) { game.ui.game.office.TickVacationDay(team.workers); });
}

} // namespace

void LinkIncidents(Corvane& game) {
    logic::CorvaneLogic& logic = game.logic;
    ui::DilemmaPopup& dilemma = game.ui.info.incidentsProperties.warningDilemma;
    // The dilemma needs all three balances, so a change in one of them sends the others as well.
    // The argument is generic because the events may pass different types.
    const auto reprice = [&](auto) {
        dilemma.ChangeCurrentValue(logic.MoneyPoints(), logic.FollowersPoints(), logic.EnhancePoints());
    };
    logic.OnMoneyPointsChangesEvent += reprice;
    logic.OnFollowersPointsChangesEvent += reprice;
    logic.OnEnhancePointsChangesEvent += reprice;
    dilemma.PayInMoneyForRepairs.Add(game, &Corvane::PayInMoney);
    // A repair is paid by the handler above and announced by this one. `std::ref` is needed
    // because `bind_front` would otherwise store a copy of the game.
    dilemma.PayInMoneyForRepairs += std::bind_front(AnnounceExpenses, std::ref(game));
    dilemma.ContinueProductionEvent += std::bind_front(ContinueProduction, std::ref(game));
}

void LinkIncidentsAfterLoad(Corvane& game) {
    ui::IncidentsProperties& incidents = game.ui.info.incidentsProperties;
    Team& team = game.Company().team;
    // The tutorial state and the workers are read when the month ends, not when the handler is
    // linked, so the check sees the team of that moment.
    game.logic.gameTime.OnMonthEndedEvent.Add(
        team, [&](int) { incidents.CheckPossibilityOfIncident(ui::Warning::InTutorial(), team.workers); });
    // Added ahead of the refill below, which needs the new list to be in the team already.
    incidents.ChangeWorkersListEvent.Add(team, &Team::ChangeWorkerList);
    incidents.ChangeWorkersListEvent += [&](const auto&) { SetupTeam(game); };
    incidents.FireWorkersWithoutReason += [&](int index) { Dismiss(game, index); };
    incidents.FireWorkersDueToConflict += [&](int index) { Dismiss(game, index); };
    LinkVacations(game, team);
}

} // namespace corvane
