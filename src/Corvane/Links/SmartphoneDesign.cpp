// Connects the workshop's hub and the phone's and the own system's pages to the phone's prototype.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Corvane/Navigation.h"
#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/Products/OwnOperatingSystem.h"
#include "Logic/TeamWork.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Improvements/ImprovementsStage.h"
#include "UI/Stages/Workshop/OS/WorkshopOS.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"
#include "UI/Stages/Workshop/WorkshopStage.h"

#include <fmt/core.h>

namespace corvane {

namespace {

// Ties the workshop's pages to one shared prototype, which holds the values of the device being
// designed. The controls write to the prototype, its events send the new cost back to the pages,
// and the start buttons hand over to production and then to the game screen. The hub's doors open
// the phone or system page with word of whether the team is occupied. The wiring itself does not
// read the company, but several handlers do, so they need one by the time they run.
logic::SmartphoneProduct& Prototype(Corvane& game) {
    return game.logic.workshop.smartphonePrototype;
}

void LinkHub(Corvane& game) {
    ui::WorkshopStage& hub = game.ui.workshop;
    // One handler serves the opening of the hub and both balance events, whose arguments differ,
    // by taking any arguments and reading the balances itself.
    const auto showCurrencies = [&hub, &logic = game.logic](auto...) {
        hub.CheckCurrentValue(logic.MoneyPoints(), logic.EnhancePoints());
    };
    hub.OnEnabledWorkshopEvent += showCurrencies;
    game.logic.OnMoneyPointsChangesEvent += showCurrencies;
    game.logic.OnEnhancePointsChangesEvent += showCurrencies;
    game.logic.OnMoneyPointsChangesEvent.Add(hub.smartphone.creation,
                                             &ui::SmartphoneCreation::ChangeMoneyText);
}

/// A slider that rests at 0 announces nothing, yet the batch must have a size and a markup.
void ApplySliders(Corvane& game) {
    const ui::ProductionPage& page = game.ui.workshop.smartphone.creation.Production;
    Prototype(game).ExtraCharge(page.sliderExtraCharge.Value());
    // The money is passed along with the slider's value, so the size of the batch is set against
    // what the company has at this moment.
    Prototype(game).NumberOfCopies(page.sliderNumberOfCopies.Value(), game.logic.MoneyPoints());
}

void LinkSetup(Corvane& game) {
    ui::WorkshopSmartphone& phone = game.ui.workshop.smartphone;
    // The page and the logic talk in a circle: the page asks for a setup, and the logic answers
    // with the opened properties through its own event. The system's page below works in the same
    // way.
    phone.SetupSmartphoneActionEvent.Add(game.logic, &logic::CorvaneLogic::SetupSmartphoneWorkshop);
    game.logic.SetupWorkshopSmartphoneOpenedProperties.Add(phone,
                                                           &ui::WorkshopSmartphone::SetupOpenedProperties);
    phone.SetupSmartphoneCostActionEvent += [&game] {
        // The defaults go in first and the sliders' values after them. The other way round, the
        // defaults could overwrite what the sliders show.
        Prototype(game).DefaultSmartphoneProduction();
        ApplySliders(game);
    };
    ui::WorkshopOS& os = game.ui.workshop.os;
    os.SetupOSActionEvent.Add(game.logic, &logic::CorvaneLogic::SetupOSWorkshop);
    game.logic.SetupOSSmartphoneOpenedProperties.Add(os, &ui::WorkshopOS::SetupOpenedOSProperties);
}

void LinkCost(Corvane& game) {
    // The handlers keep this reference and are attached to the prototype's own events, so it must
    // stay the same object. A new design has to change it in place.
    logic::SmartphoneProduct& prototype = Prototype(game);
    ui::SmartphoneCreation& creation = game.ui.workshop.smartphone.creation;
    prototype.UpdateProductionActionEvent.Add(creation, &ui::SmartphoneCreation::UpdateProduction);
    // One cost change reaches three places. The system's page is among them because the prototype
    // carries the system's cost while that workshop is open, so both creation pages can listen to
    // the same event.
    prototype.UpdateProductionCostActionEvent += [&](float cost, const std::string& name, float price) {
        game.ui.UpdateCostInWorkshop(cost, name, price);
        creation.UpdateProduction(cost, prototype.extraCharge, prototype.numberOfCopies);
        game.ui.workshop.os.creation.UpdateProduction(cost);
    };
    // The sliders write only to the prototype. The pages are refreshed by the prototype's events,
    // which keeps one path for new figures, whether they come from a slider or elsewhere.
    creation.Production.sliderExtraCharge.ValueChanged += [&](float value) { prototype.ExtraCharge(value); };
    creation.Production.sliderNumberOfCopies.ValueChanged +=
        [&](float value) { prototype.NumberOfCopies(value, game.logic.MoneyPoints()); };
}

void LinkSetters(Corvane& game) {
    const auto& controls = game.ui.workshop.smartphone.creation.propertiesSmartphonParameters;
    // One handler is attached for each parameter in the list, so a parameter added there is linked
    // without a change here. The handler keeps a reference to the parameter, so the list must live
    // as long as the controls do.
    for (const data::Parameter& parameter : controls.Parameters())
        controls[parameter]->ValueChangedActionEvent +=
            [&game, &parameter](int level) { Prototype(game).SetParameter(parameter, level); };
}

/// Asked for before a system is finished, it would take back the option from a company that has bought it.
void LoadOSCreate(Corvane& game) {
    if (!logic::OwnOperatingSystem::IsAvailable(&game.Company()))
        return;
    Log::Info("OS.savedTechnologyPoints = " +
              NumberText(game.Company().lastOSPrototype.savedTechnologyPoints));
    // Reached only when the check above finds a system available. Both doors to the option, the
    // improvements screen and the phone's system page, come through here and so follow the same
    // rule.
    game.ui.improvements.SmartphoneImprovementsOS.CheckOwnOSUnlock(game.logic, game.Company());
}

void OpenPhoneWorkshop(Corvane& game) {
    const logic::Profile& company = game.Company();
    const logic::OSProduct& os = company.lastOSPrototype;
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    // Worked out once and used for both the log and the page, so the log tells what the page was
    // really given.
    const bool busy = IsTeamOccupied(company);
    // Something is in production while its passed days are fewer than its build days: 12 of 30
    // logs True, 30 of 30 logs False. The phone's days are kept on the company itself, the
    // system's on its last prototype.
    Log::Info(fmt::format("[PHONE][OPEN_UI] click teamBusy={} phoneInProduction={} osInProduction={} "
                          "buildDays={} passedDays={} osBuildDays={} osPassedDays={}",
                          flag(company.team.teamIsBusy), flag(company.passedDays < company.buildDays),
                          flag(os.passedDays < os.buildDays), company.buildDays, company.passedDays,
                          os.buildDays, os.passedDays));
    Log::Info(fmt::format("[PHONE][OPEN_UI] isBusyNow={}", flag(busy)));
    game.ui.workshop.smartphone.OpenSmartphone(busy);
}

/// A finished system is free, wherever the player meets it first.
void LinkOwnSystemOption(Corvane& game) {
    game.ui.improvements.OnEnabledImproveEvent += [&] { LoadOSCreate(game); };
    game.ui.workshop.smartphone.creation.OS.ShownChanged += [&](bool shown) {
        // The event also comes when the page is hidden, and then there is nothing to unlock.
        if (shown)
            LoadOSCreate(game);
    };
}

void UpdateSmartphone(ui::WorkshopStage& hub) {
    hub.Activity(true);
    hub.smartphone.OpenSmartphone(false);
    hub.HideBranch();
}

void LinkDoors(Corvane& game) {
    ui::WorkshopStage& hub = game.ui.workshop;
    hub.smartphone.OpenWorksopSmartphone += [&] { OpenPhoneWorkshop(game); };
    // The team's state is asked for at the click, so a production started or finished since the
    // last visit is taken into account.
    hub.os.OpenWorkshopOSEvent += [&] { hub.os.OpenOS(IsTeamOccupied(game.Company())); };
    hub.smartphone.UpdateButtonDevicesEvent += [&] { UpdateSmartphone(hub); };
}

void LinkStarts(Corvane& game) {
    ui::WorkshopStage& hub = game.ui.workshop;
    hub.smartphone.StartPrototypeCreationActionEvent +=
        [&](const std::string& name) { StartPhoneProduction(game, name); };
    hub.os.StartPrototypeCreationActionEvent +=
        [&](const std::string& name) { StartOSProduction(game, name); };
    // After the buttons' own handlers: a system costs what it does only while its pages are shown.
    for (Button* start :
         {&hub.smartphone.creation.buttonStartProduction, &hub.os.creation.buttonStartProduction})
        start->Clicked.Add(game.navigation, &Navigation::ShowGame);
}

} // namespace

// Called to set up the whole workshop at once. The live phone and box are linked by
// LinkSmartphonePreviews, so a control can have two listeners: the prototype's setter from
// LinkSetters and the model's change.
void LinkSmartphoneDesign(Corvane& game) {
    LinkHub(game);
    LinkSetup(game);
    LinkCost(game);
    LinkSetters(game);
    LinkSmartphonePreviews(game);
    LinkOwnSystemOption(game);
    LinkDoors(game);
    LinkStarts(game);
}

} // namespace corvane
