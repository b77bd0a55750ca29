// The improvements: their payments, what the company can afford, and what they open in the workshop.
#include "Corvane/Corvane.h"
#include "Corvane/Links/FamilyGlue.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Improvements/ImprovementsStage.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"
#include "UI/Stages/Workshop/WorkshopStage.h"

namespace corvane {

namespace {

void OnBalanceChange(Corvane& game, const std::function<void()>& handler) {
    game.logic.OnMoneyPointsChangesEvent += [handler](std::int64_t) { handler(); };
    game.logic.OnEnhancePointsChangesEvent += [handler](float) { handler(); };
}

template <class Family>
void LinkFamilyStage(Corvane& game, ui::FamilyImprovementsStage<Family>& stage) {
    stage.Bind(game.logic);
    stage.ImprovementPurchased.Add(game.Area<FamilyGlue<Family>>(), &FamilyGlue<Family>::CompleteImprovement);
    // The hub's menu counts what each family can afford, so a hidden stage follows while the hub is shown.
    const auto refresh = [&game, &stage] {
        if (game.ui.improvements.ActiveInHierarchy())
            stage.Refresh();
    };
    game.ui.improvements.OnEnabledImproveEvent += refresh;
    OnBalanceChange(game, refresh);
}

/// Each option of the phone's workshop stays covered until its row is bought.
void LinkWorkshopOptions(Corvane& game, ui::SmartphoneImprovementsPage& page) {
    ui::WorkshopStage& workshop = game.ui.workshop;
    for (auto& item : page.items)
        if (item.IsOption())
            item.workshopObject =
                &workshop.smartphone.creation.Options(item.parameter.name).Part(item.position);
    workshop.OnEnabledWorkshopEvent += [&game, &page] { page.CheckMaxValue(game.Company()); };
}

void LinkSmartphonePage(Corvane& game, ui::SmartphoneImprovementsPage& page) {
    const auto checkPrices = [&game, &page] {
        page.CheckCurrentValue(game.logic.MoneyPoints(), game.logic.EnhancePoints(), game.Company());
    };
    const auto refresh = [&game, &page, checkPrices] {
        page.CheckMaxValue(game.Company());
        checkPrices();
        page.CheckLockObject(game.Company());
        page.ChangeTexts(game.Company());
    };
    page.OnEnableEvent += refresh;
    OnBalanceChange(game, checkPrices);
    page.PayForImprovement.Add(game, &Corvane::PayInMoneyAndEnhance);
    for (const auto& item : page.items)
        item.row->purchase.button.Clicked +=
            [&game, &page, &item] { page.ClickOnButton(item, game.Company()); };
    // The hub's menu sums up pages that have not been visited yet.
    refresh();
}

} // namespace

void LinkImprovements(Corvane& game) {
    ui::ImprovementsStage& hub = game.ui.improvements;
    const auto showBalances = [&game, &hub] {
        if (game.HasCompany())
            hub.CheckCurrentValue(game.logic.MoneyPoints(), game.logic.EnhancePoints());
    };
    hub.OnEnabledImproveEvent += showBalances;
    OnBalanceChange(game, showBalances);

    LinkFamilyStage(game, hub.Headphones);
    LinkFamilyStage(game, hub.SmartWatch);
    LinkFamilyStage(game, hub.Television);
    LinkFamilyStage(game, hub.Laptop);
    LinkFamilyStage(game, hub.VR);
}

void LinkImprovementsAfterLoad(Corvane& game) {
    for (ui::SmartphoneImprovementsPage* page : game.ui.improvements.stages) {
        LinkWorkshopOptions(game, *page);
        LinkSmartphonePage(game, *page);
    }
}

} // namespace corvane
