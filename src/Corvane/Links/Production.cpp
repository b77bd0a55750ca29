// A smartphone or the company's own system in production, from the payment to the closing of the reviews.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"
#include "Services/AudioProperties.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/DesignTechnologyBugsMiniBubbles.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Game/Production/ProductionCounters.h"
#include "UI/Stages/Game/Production/ProductionProgress.h"
#include "UI/Stages/Offices/OfficeStage.h"
#include "UI/Stages/Review/ReviewStage.h"
#include "UI/Stages/Workers/WorkersStage.h"

#include <fmt/core.h>

#include <cmath>

namespace corvane {

namespace {

using logic::CorvaneLogic;
using logic::Workshop;
using ui::ProductionCounters;
using ui::ProductionProgress;
using ui::ProductRelease;
using MiniBubbles = ui::DesignTechnologyBugsMiniBubbles;

// Runs a production from its payment to the closed reviews, for a phone or for the company's own
// system. A start function clears the last release, prepares the prototype, takes the money and
// marks the team busy. The workshop's events then move the progress bar, counters and bubbles
// until a kill event hides the bar and frees the team. Both kinds share one progress bar and one
// busy flag, but only the phone has bug counters here. LinkProductionAfterLoad adds the handlers
// that are bound to the company, so it needs one loaded.
void PayForCreation(Corvane& game, std::int64_t paid, std::int64_t shown) {
    game.PayInMoney(paid);
    game.ui.game.AddBubbleMoney(false, shown, Translate("production_creation"));
    game.audio.PlaySound(AudioProperties::cashSound);
}

void SetTeamBusyWithPhone(Corvane& game, bool busy, std::string_view step, std::string_view detail = {}) {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    // std::exchange stores the new flag and hands back the old one, so both log lines come after
    // the change. A start with a free team logs before=False and then busy=True.
    const bool before = std::exchange(game.Company().team.teamIsBusy, busy);
    Log::Info(fmt::format("[PHONE][TEAM] {}{} set busy {} before={}", step, detail, busy, flag(before)));
    Log::Info(fmt::format("[PHONE][TEAM] {} after busy={}", step, flag(busy)));
}

void ShowPhoneRelease(Corvane& game) {
    logic::SmartphoneProduct& phone = game.logic.workshop.smartphonePrototype;
    const auto& released = game.Company().products.releasedSmartphones;
    // The phone to compare with is the last one released. With none released the pointer is null,
    // which also keeps back() from being called on an empty list. The pointer is only borrowed
    // from the company's products.
    const logic::SmartphoneProduct* previous = released.empty() ? nullptr : released.back().get();
    ProductRelease& release = game.ui.game.release;
    release.ResetProductRelease();
    release.model.UpdateModel(phone);
    release.ShowProduct(phone, previous, true);
}

// Passes on the figures alone. The release view itself is drawn by ShowPhoneRelease, when the UI
// raises UpdateCostEvent.
void AnnounceFinishedPhone(Corvane& game) {
    logic::SmartphoneProduct& phone = game.logic.workshop.smartphonePrototype;
    game.ui.UpdateCostInWarningSales(phone.ProductionCost(), phone.productName, phone.SellingPrice());
}

void LinkProgress(Workshop& workshop, ProductionProgress& bar) {
    workshop.CreateProductionStatus.Add(bar, &ProductionProgress::ShowUp);
    workshop.UpdateProductionStatus.Add(bar, &ProductionProgress::SetupProductPercent);
    // The system's progress goes to the same handler as the phone's, so the bar needs no knowledge
    // of which one is being made.
    workshop.UpdateOSProductionStatus.Add(bar, &ProductionProgress::SetupProductPercent);
}

void LinkProductionDays(Corvane& game) {
    CorvaneLogic& logic = game.logic;
    Workshop& workshop = logic.workshop;
    ProductionCounters& counters = game.ui.game.counters;
    workshop.DesignAndTechnologyInSetupEvent.Add(
        logic, &CorvaneLogic::SetupDesignAndTechnologyValuesInSetupWorkshop);
    // The two bug counts part here: the current bugs go straight to the counter, while the fixed
    // ones go through the logic, whose own event feeds the counters' design and technology values.
    workshop.RemainingValuesEvent += [&](int currentBugs, int fixedBugs) {
        counters.SetupBugsValue(currentBugs);
        logic.SetupDesignAndTechnologyValues(fixedBugs);
    };
    workshop.AddResearchPointsEvent.Add(game, &Corvane::AddEnhance);
    workshop.OSProductionPointsEvent.Add(logic, &CorvaneLogic::CreateMiniBubbles);
    logic.SetupDesignAndTechnologyValuesEvent.Add(counters,
                                                  &ProductionCounters::SetupDesignAndTechnologiesValues);
    logic.CreateMiniBubblesEvent += [&](float design, float technology, int fixedBugs) {
        // The office level is read for each bubble, so a move to another office during production
        // is followed.
        game.ui.game.miniBubbles.CreateMiniBubble(game.ui.office.CurrentLevel(), design, technology,
                                                  fixedBugs);
    };
}

// Ends a phone's production. The ranking is checked before the figures are announced, and the team
// is freed last, after the counters and the bar are gone. The mini bubbles are left alone here,
// since they go when the release prepares the sales.
void FinishPhone(Corvane& game) {
    game.ui.game.counters.DeleteValue();
    game.logic.CheckRanking();
    game.ui.game.productionProgress.HideDown();
    AnnounceFinishedPhone(game);
    SetTeamBusyWithPhone(game, false, "KillProductionStatus");
}

void FinishOS(Corvane& game) {
    game.ui.game.productionProgress.HideDown();
    // A system has no release step to clear the bubbles, as a phone has, so they are removed here.
    game.ui.game.miniBubbles.DestroyPrefab();
    game.Company().team.teamIsBusy = false;
}

void LinkReviews(Corvane& game) {
    ui::GameStage& stage = game.ui.game;
    ui::ReviewStage& review = game.ui.review;
    // The ranking is read when the reviews are asked for, so it is that of the prototype at that
    // moment.
    stage.release.ShowReviewsEvent +=
        [&] { review.ActivityReviews(game.logic.workshop.smartphonePrototype.ranking); };
    stage.release.PrepareSalesEvent.Add(stage.miniBubbles, &MiniBubbles::DestroyPrefab);
    review.HoldClockEvent += [&] { stage.PauseGame(true); };
    review.buttonClose.Clicked += [&] {
        // The tutorial holds the clock until its own next step.
        const bool inTutorial = ui::Warning::InTutorial();
        // The tutorial state is read above, before this call, so that whatever the closing sets
        // off cannot change the decision about the clock.
        review.Activity(false);
        stage.release.CloseReviews();
        if (!inTutorial)
            stage.PauseGame(false);
    };
}

} // namespace

void StartPhoneProduction(Corvane& game, const std::string& name) {
    game.ui.game.release.ResetProductRelease();
    game.ui.game.counters.CreateValue();
    // The prototype must be started before its bugs and outlay are read below, and the counters
    // must exist before the bugs are shown in them.
    game.logic.StartProductionPrototype(name);
    const logic::SmartphoneProduct& phone = game.logic.workshop.smartphonePrototype;
    game.ui.game.counters.SetupBugsValue(phone.bugs);
    // An infinite or NaN outlay counts as 0 and a negative one is raised to 0. The finite check is
    // needed as well as std::max, which would return a NaN passed as its first argument.
    const float outlay = std::isfinite(phone.productionOutlay) ? std::max(phone.productionOutlay, 0.0f) : 0;
    // The charge is rounded up while the bubble gets the outlay without that rounding. An outlay
    // of 100.25 is charged as 101.
    PayForCreation(game, ToLong(std::ceil(outlay)), ToLong(outlay));
    SetTeamBusyWithPhone(game, true, "StartPrototypeCreation", " name=" + name);
}

void StartOSProduction(Corvane& game, const std::string& osName) {
    game.ui.game.release.ResetProductRelease();
    game.logic.StartProductionOSPrototype(osName);
    // While the system's workshop is open, the phone prototype carries the system's cost.
    const std::int64_t cost = ToLong(game.logic.workshop.smartphonePrototype.ProductionCost());
    // The cost is converted once, so the sum paid and the sum shown are the same, unlike for a
    // phone.
    PayForCreation(game, cost, cost);
    game.Company().team.teamIsBusy = true;
}

void LinkProduction(Corvane& game) {
    Workshop& workshop = game.logic.workshop;
    LinkProgress(workshop, game.ui.game.productionProgress);
    LinkProductionDays(game);
    workshop.KillProductionStatus += [&] { FinishPhone(game); };
    // A restored phone was already finished, so only its figures are announced. The counters, the
    // bar and the team's flag are not touched as they are in FinishPhone.
    workshop.FinishedPhoneRestoredEvent += [&] {
        // The tutorial presents its phone itself.
        if (!ui::Warning::InTutorial())
            AnnounceFinishedPhone(game);
    };
    game.ui.UpdateCostEvent += [&] { ShowPhoneRelease(game); };
    workshop.KillOSProductionStatus += [&] { FinishOS(game); };
    LinkReviews(game);
}

void LinkProductionAfterLoad(Corvane& game) {
    CorvaneLogic& logic = game.logic;
    logic::Profile& company = game.Company();
    // The days are counted by the company and checked by the workshop, so production moves on only
    // once this link is made.
    company.OnDayChangesEvent.Add(logic.workshop, &Workshop::CheckBuildDays);
    // The points are worked out anew each week, so a buff gained or lost in between counts from
    // the next week on.
    company.OnWeekChangesEvent.Add(
        logic, [&] { logic.workshop.ResearchPointForWeek(ToInt(logic.ResearchPointsWithBuff())); });
    logic.workshop.SaveProductionEvent.Add(company, &logic::Profile::SaveProductionPrototype);
    // A team promotion lasts for one device.
    game.ui.game.release.ShowSalesInfoEvent.Add(company, [&] {
        // The buff is lowered in the team and on the workers screen together, as
        // LinkPromotionsAfterLoad raises it in both. A change to one side needs the same change to
        // the other, or the screen and the team drift apart.
        company.team.DecreaseBuff();
        game.ui.workers.DecreaseBuff();
    });
}

} // namespace corvane
