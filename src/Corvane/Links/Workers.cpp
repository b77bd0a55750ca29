// The workers screen, its HR page and the seating of the team.
#include "Corvane/Links/Links.h"

#include "Corvane/Corvane.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Offices/OfficeStage.h"
#include "UI/Stages/Workers/WorkersInOffice.h"
#include "UI/Stages/Workers/WorkersStage.h"

#include <algorithm>

namespace corvane {

using logic::CorvaneLogic;
using logic::Skill;
using logic::Team;
using logic::WorkerDataMessage;
using ui::WorkersStage;
using WorkerPointer = std::shared_ptr<logic::Worker>;

namespace {

/// With the founder; 0 if no office is selected.
int LargestTeam(const Corvane& game) {
    // Offices are searched in list order, and the first one marked as selected sets the limit.
    const auto& offices = game.Company().office.OfficesList;
    const auto selected = std::ranges::find(offices, true, &logic::Office::Selected);
    return selected == offices.end() ? 0 : selected->CountOfWorkers;
}

// The limit counts the founder but `WorkersCount` does not, hence the added one: a founder with
// four workers is checked as a team of five.
void CheckMaxTeam(Corvane& game) {
    game.ui.workers.CheckMaxCountWorkers(LargestTeam(game), game.Company().team.WorkersCount() + 1);
}

// Draws no cards itself. They follow through `ShowCurrentCandidates`, which `LinkSearch` ties to
// `CandidatesChanged`.
void SetupSearch(Corvane& game) {
    game.logic.hr.RefreshCandidates();
}

// Rebuilds the whole list of cards from the team's candidates and leaves out those already hired
// from the search.
void ShowCurrentCandidates(Corvane& game) {
    std::vector<WorkerDataMessage> cards;
    const Team& team = game.Company().team;
    // A card's index is the place in `team.candidates`, not among the cards. With three candidates
    // of whom the second is hired, the two cards carry 0 and 2, so each still points at its own
    // candidate.
    for (int position = 0; position < team.CandidatesCount(); ++position)
        if (const logic::Worker& candidate = *team.candidates[std::size_t(position)];
            !candidate.hiredFromSearch)
            cards.emplace_back(WorkerDataMessage::Of(candidate)).index = position;
    game.ui.workers.SetupSearch(cards);
    // Without a selected office the limit would be 0 and even the founder alone would exceed it,
    // so the check is left out.
    if (LargestTeam(game) > 0)
        CheckMaxTeam(game);
}

// Ties one skill both ways: the screen's requests go to `teach`, and the logic's level-up report
// comes back to the screen. `bought` and `levelUp` belong to this skill alone, while
// `DoWorkerStudyEvent` is shared by all skills.
void LinkSkill(Corvane& game, Skill skill, void (CorvaneLogic::*teach)(int, bool),
               WorkersStage::DoWorkerActionEvent& bought, CorvaneLogic::LevelUpEvent& levelUp) {
    WorkersStage& screen = game.ui.workers;
    // Opening the dialog teaches nothing, but has the logic report the skill and its price.
    screen.DoWorkerStudyEvent.Add(game.logic, teach);
    bought.Add(game.logic, teach);
    // The report does not say which skill it is about, so the lambda adds it. `skill` is captured
    // by value because the parameter is gone when the event fires.
    levelUp +=
        [&screen, skill](int index, int level, float buff) { screen.LevelUp(skill, index, level, buff); };
}

// Each of the three calls adds its own teach method to `DoWorkerStudyEvent`, so opening the dialog
// once asks about research, design and technology together.
void LinkTraining(Corvane& game) {
    WorkersStage& screen = game.ui.workers;
    CorvaneLogic& logic = game.logic;
    LinkSkill(game, Skill::Research, &CorvaneLogic::TeachWorkerResearch, screen.TeachResearchPointsEvent,
              logic.WorkerLevelUpResearch);
    LinkSkill(game, Skill::Design, &CorvaneLogic::TeachWorkerDesign, screen.TeachDesignPointsEvent,
              logic.WorkerLevelUpDesign);
    LinkSkill(game, Skill::Technology, &CorvaneLogic::TeachWorkerTechnology,
              screen.TeachTechnologyPointsEvent, logic.WorkerLevelUpTechnology);
    logic.TeachEvent.Add(screen, &WorkersStage::UpdateButtons);
}

void LinkBalances(Corvane& game) {
    // Takes whatever arguments an event brings and ignores them, so one handler fits all four
    // events. Both balances are read afresh each time.
    const auto show = [&game](auto...) {
        game.ui.workers.ShowCurrentValue(game.logic.MoneyPoints(), game.logic.EnhancePoints());
    };
    game.ui.workers.OpenStudyWorkerEvent += show;
    game.logic.OnMoneyPointsChangesEvent += show;
    game.logic.OnEnhancePointsChangesEvent += show;
    game.logic.OnFollowersPointsChangesEvent += show;
}

// Opening the search asks for a refresh, while returning to the current search only redraws the
// candidates that are there.
void LinkSearch(Corvane& game) {
    game.ui.workers.showSearchEvent += [&game] { SetupSearch(game); };
    game.ui.workers.showCurrentSearchEvent += [&game] { ShowCurrentCandidates(game); };
    game.logic.hr.CandidatesChanged += [&game] { ShowCurrentCandidates(game); };
    game.logic.gameTime.OnMonthEndedEvent.Add(game.logic.hr, &logic::HrDepartment::OnMonthEnded);
}

// Requests go from the screen to the team, and the team's own study and fire events go back to
// open the matching dialog. The handlers keep a reference to this very team, so they serve only
// the company that is loaded when they are linked.
void LinkTeamActions(WorkersStage& screen, Team& team) {
    screen.DoWorkerStudyEvent.Add(team, &Team::StudyWorker);
    screen.DoWorkerHireEvent.Add(team, &Team::HireWorker);
    screen.DoWorkerFireEvent.Add(team, [&team](int index, bool fake) { team.FireWorker(index, fake); });
    // This event has no `fake` flag to pass on, unlike the one above.
    screen.FireWorkerEvent.Add(team, [&team](int index) { team.FireWorker(index); });
    team.DoWorkerStudyEvent.Add(screen, &WorkersStage::ShowWorkerStudy);
    team.DoWorkerFireEvent.Add(screen, &WorkersStage::ShowWorkerFire);
}

// Keeps the office picture in step with the team: hiring adds a figure, firing redraws the office,
// and a vacation switches the state of the figure with the worker's index.
void LinkSeating(Team& team, ui::WorkersInOffice& picture, ui::OfficeStage& office) {
    // The office level is read at the moment of hiring, so a worker hired after a move is placed
    // in the new office.
    team.WorkerHireEvent.Add(picture,
                             [&](WorkerPointer worker) { picture.AddWorker(office.CurrentLevel(), worker); });
    team.WorkerFireEvent.Add(office, &ui::OfficeStage::ChangeOfficeUI);
    team.WorkerVacationEvent.Add(
        picture, [&](WorkerPointer worker) { picture.SetWorkerVacationState(worker->index, true); });
    team.WorkerVacationFinishEvent.Add(
        picture, [&](WorkerPointer worker) { picture.SetWorkerVacationState(worker->index, false); });
}

// The check reads the team's size when it runs, so on a hire it has to come after
// `Team::HireWorker`. `LinkTeamLimit` is therefore called after `LinkTeamActions`.
void LinkTeamLimit(Corvane& game) {
    const auto check = [&game](auto...) { CheckMaxTeam(game); };
    game.ui.workers.showTeamEvent += check;
    game.ui.workers.DoWorkerFireEvent += check;
    game.ui.workers.showSearchEvent += check;
    game.ui.workers.DoWorkerHireEvent += check;
}

} // namespace

// The founder is kept in `team.player`, apart from `team.workers`, and goes to the screen as a
// separate card.
void SetupTeam(Corvane& game) {
    const Team& team = game.Company().team;
    WorkerDataMessage founder = WorkerDataMessage::Of(*team.player);
    // Changes only the card: the founder is never shown as being on vacation.
    founder.onVacation = false;
    std::vector<WorkerDataMessage> cards;
    for (const auto& worker : team.workers)
        cards.push_back(WorkerDataMessage::Of(*worker));
    game.ui.workers.SetupTeam(founder, cards);
}

// Links what can wait for a company: these handlers ask for `game.Company()` only when they run.
// Those that hold on to the team itself are left to `LinkWorkersAfterLoad`.
void LinkWorkers(Corvane& game) {
    WorkersStage& screen = game.ui.workers;
    // `LinkWorkersAfterLoad` dereferences this pointer, so it has to be set first.
    screen.workersInOffice = &game.ui.game.office;
    screen.officeStage = &game.ui.office;
    screen.DecreaseBuff();
    screen.showTeamEvent += [&game] { SetupTeam(game); };
    LinkTraining(game);
    LinkBalances(game);
    // The text is looked up at every payment, not once while linking.
    game.logic.PaySalaryWorkersEvent += [&game](std::int64_t total) {
        game.ui.game.AddBubbleMoney(false, total, Translate("workers_salary_bubble"));
    };
    LinkSearch(game);
    screen.hr.Bind(game.logic);
}

// Needs `LinkWorkers` to have run, and a company to be there.
void LinkWorkersAfterLoad(Corvane& game) {
    WorkersStage& screen = game.ui.workers;
    LinkTeamActions(screen, game.Company().team);
    LinkSeating(game.Company().team, *screen.workersInOffice, game.ui.office);
    LinkTeamLimit(game);
    // Comes after the linking, so that whatever these two calls raise finds its handlers in place.
    game.logic.hr.Resume();
    screen.SetupWorkers();
}

} // namespace corvane
