// The contract board: its working days, its money, and how the game screen shows the contract in work.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"
#include "Services/AudioProperties.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Contracts/ContractResult.h"
#include "UI/Stages/Contracts/ContractsStage.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/DesignTechnologyBugsMiniBubbles.h"
#include "UI/Stages/Game/Production/ProductionCounters.h"
#include "UI/Stages/Game/Production/ProductionProgress.h"
#include "UI/Stages/Offices/OfficeStage.h"

namespace corvane {

namespace {

using ui::ContractResult;
using ui::ContractsStage;
using ui::ProductionProgress;

// Hands the board the team's points as they stand on that day, so a change in the team counts from
// the next day that ends.
void WorkForDay(Corvane& game) {
    const logic::Team& team = game.Company().team;
    game.ui.contracts.DayCounter(team.GetTeamDesignPoints(), team.GetTeamTechnologyPoints());
}

// The amount comes without a sign, and `fulfilled` gives the direction: 500 is added as a payment
// or taken as a fine. A fine is taken even if the company cannot afford it.
void Settle(Corvane& game, bool fulfilled, std::int64_t amount) {
    fulfilled ? game.AddMoney(amount) : game.PayInMoney(amount);
    game.ui.game.AddBubbleMoney(fulfilled, amount, Translate("production_contract_bubble"));
    game.audio.PlaySound(AudioProperties::cashSound);
    game.audio.PlaySound(fulfilled ? AudioProperties::notificationSound : AudioProperties::failSound);
}

/// A contract ends while the board is closed, so its popups belong to the game screen.
void LinkResults(Corvane& game, ContractsStage& screen) {
    Node& results = game.ui.game.Add("contract");
    // Handlers run in the order of subscription, so the popup is told to show before Settle moves
    // the money. The same holds for the fulfilled pair below.
    screen.ContractFailedEvent.Add(results.Add<ContractResult>("failed"), &ContractResult::Show);
    screen.ContractFailedEvent += [&game](std::int64_t fine) { Settle(game, false, fine); };
    screen.ContractFulfilledEvent.Add(results.Add<ContractResult>("fulfilled"), &ContractResult::Show);
    screen.ContractFulfilledEvent += [&game](std::int64_t payment) { Settle(game, true, payment); };
}

// Keeps the company's busy flag in step with the contract: set on acceptance, cleared on
// completion whether the contract was fulfilled or not. The accept button reads the flag at the
// moment of the press, so the board learns of a team that is already occupied.
void LinkTeam(Corvane& game, ContractsStage& screen) {
    screen.AcceptContractEvent += [&] { game.Company().team.teamIsBusy = true; };
    screen.ContractCompleteEvent += [&] { game.Company().team.teamIsBusy = false; };
    screen.AcceptContractButtonEvent +=
        [&](const Button& button) { screen.AcceptContract(button, game.Company().team.teamIsBusy); };
}

// Checks the board against both balances when it opens and whenever either one changes. The
// handler ignores its arguments and reads both values afresh, which lets one lambda serve events
// with different signatures.
void LinkBalances(Corvane& game, ContractsStage& screen) {
    const auto check = [&](auto...) {
        screen.CheckCurrentValue(game.logic.MoneyPoints(), game.logic.EnhancePoints());
    };
    screen.OnEnabledEvent += check;
    game.logic.OnMoneyPointsChangesEvent += check;
    game.logic.OnEnhancePointsChangesEvent += check;
}

// Ties the progress bar on the game screen to the life of a contract: creation shows it and then
// sets its text, updates move it, and completion hides it.
void LinkProgress(ContractsStage& screen, ProductionProgress& bar) {
    screen.CreateContractStatus.Add(bar, &ProductionProgress::ShowUp);
    screen.CreateContractStatus.Add(bar, &ProductionProgress::DoLocalizedText);
    screen.UpdateContractStatus.Add(bar, &ProductionProgress::SetupProductPercent);
    screen.ContractCompleteEvent.Add(bar, &ProductionProgress::HideDown);
}

// The counters receive the day's points along with what remains to be done, while the bubbles
// receive the day's points and the bugs fixed.
void ShowDay(Corvane& game, const logic::ContractDay& day) {
    ui::GameStage& stage = game.ui.game;
    stage.counters.SetupDesignAndTechnologiesValuesContracts(day.design, day.technology, day.remainingDesign,
                                                             day.remainingTechnology);
    stage.miniBubbles.CreateMiniBubble(game.ui.office.CurrentLevel(), day.design, day.technology,
                                       day.fixedBugs);
}

/// The last day's figures are left out: they come after the end, and would bring the counters back for good.
void LinkCounters(Corvane& game, ContractsStage& screen) {
    ui::GameStage& stage = game.ui.game;
    screen.UpdateDesignAndTechnolgy += [&](const logic::ContractDay& day) {
        if (screen.InWork())
            ShowDay(game, day);
    };
    screen.UpdateBugs += [&](int bugs) {
        if (screen.InWork())
            stage.counters.SetupBugsValue(bugs);
    };
    screen.ContractCompleteEvent.Add(stage.counters, &ui::ProductionCounters::DeleteValue);
    screen.ContractCompleteEvent.Add(stage.miniBubbles, &ui::DesignTechnologyBugsMiniBubbles::DestroyPrefab);
}

} // namespace

// Runs at start-up, before there is a company, so the handlers linked here must ask for Company()
// when they run and not hold a reference taken now. What needs the saved company waits for
// LinkContractAfterLoad.
void LinkContract(Corvane& game) {
    ContractsStage& screen = game.ui.contracts;
    game.logic.gameTime.OnDayEndedEvent += [&game](int) { WorkForDay(game); };
    LinkResults(game, screen);
    LinkTeam(game, screen);
    LinkBalances(game, screen);
    LinkProgress(screen, game.ui.game.productionProgress);
    LinkCounters(game, screen);
}

// Puts the saved contracts on the board and lets the board write its changes back to them. It runs
// once a company is in place, and since a scene starts at most one, the references taken here stay
// with the right company.
void LinkContractAfterLoad(Corvane& game) {
    ContractsStage& screen = game.ui.contracts;
    logic::Contracts& saved = game.Company().contracts;
    const logic::Team& team = game.Company().team;
    // Offers are never renewed, so a save without any would have an empty board for good.
    if (saved.contracts.empty())
        OfferFirstContracts(game);
    screen.CreateContracts(saved.contracts);
    // From here on the board's changes go straight into the company's own record, which is what a
    // save writes.
    screen.AcceptContractInProfileEvent.Add(saved, &logic::Contracts::ChangeContracts);
    screen.PastDaysInProfileEvent.Add(saved, &logic::Contracts::ChangePastDays);
    // The busy flag is already set when this runs, because LinkTeam subscribed to the same event
    // at start-up.
    screen.AcceptContractEvent +=
        [&] { screen.ExecutionTime(team.GetTeamDesignPoints(), team.GetTeamTechnologyPoints()); };
    // Comes last, so that anything raised while a contract in work is restored finds the handlers
    // above in place.
    screen.SetupContract(saved.PastDays, team.GetTeamDesignPoints(), team.GetTeamTechnologyPoints());
}

// Replaces the whole list of offers, so call it only for a company that has none. The company must
// already be current: CreateProfile calls this after setting it and before the first save, so the
// offers are part of that save.
void OfferFirstContracts(Corvane& game) {
    game.Company().contracts.contracts = ContractsStage::CreateContractsStruct();
}

} // namespace corvane
