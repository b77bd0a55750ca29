/*
 * Leads the player from the naming page to the creation pages and hands the work to listeners
 * through events. Opening the container raises SetupSmartphoneActionEvent, which starts a new
 * design, and starting production raises StartPrototypeCreationActionEvent with the product name.
 * A released phone takes the same road: its levels are copied into the controls and the Next
 * button is pressed from code.
 */
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"

#include "Data/CorvaneData.h"
#include "Engine/Log.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/TeamWork.h"

namespace corvane::ui {

WorkshopSmartphone::WorkshopSmartphone(Warning& teamBusy) : WorkshopContainer(teamBusy) {
    naming.OnEnableEvent.Add(creation, &SmartphoneCreation::LoadColorToggles);
    naming.back.Clicked += [this] { Close(); };
    naming.nextButton.Clicked += [this] { ShowCreation(); };
    creation.back.Clicked += [this] { ShowOnly(&naming); };
    creation.buttonStartProduction.Clicked += [this] { StartCreation(); };
    creation.buttonConfirmClean.Clicked += [this] { CleanPrototype(); };
}

void WorkshopSmartphone::Activity(bool status) {
    WorkshopContainer::Activity(status);
    if (status)
        SetupSmartphoneActionEvent();
}

void WorkshopSmartphone::OnEnable() {
    logic::SmartphoneProduct::isOSProduct = false;
}

void WorkshopSmartphone::OpenSmartphone(bool isBusy) {
    Log::Info(std::string("[PHONE][OPEN_SMARTPHONE] isBusy=") + (isBusy ? "True" : "False"));
    if (isBusy) {
        Log::Info("[PHONE][OPEN_SMARTPHONE] show warningTeamBusy");
        return warningTeamBusy.Activity(true);
    }
    Log::Info("[PHONE][OPEN_SMARTPHONE] open creation UI");
    // In this order: the naming page picks the first colours as it appears, and showing resets them.
    Activity(true);
    ShowOnly(&naming);
}

// A choice takes its current limit from OpenedOptions, other parameters from
// smartphonePropertiesOpened. The cost event follows both loops, so its listeners find the limits
// of every control in place.
void WorkshopSmartphone::SetupOpenedProperties(const logic::Profile& profile) {
    const logic::Products& products = profile.products;
    const auto& controls = creation.propertiesSmartphonParameters;
    for (const data::Parameter& parameter : controls.Parameters())
        controls[parameter]->SetMaxCurrent(parameter.IsChoice()
                                               ? products.OpenedOptions(parameter.name)
                                               : products.smartphonePropertiesOpened[parameter]);
    for (const data::Parameter& parameter : controls.Parameters())
        controls[parameter]->SetMax(data::CorvaneData::handler->smartphoneImprove.maxValue[parameter]);
    SetupSmartphoneCostActionEvent();
}

void WorkshopSmartphone::UpdateButtonDevices(const logic::SmartphoneProduct& product) {
    if (logic::IsTeamOccupied(*logic::CorvaneLogic::handler->currentProfile))
        return;
    // The event comes first because showing the workshop starts a new design, which would wipe
    // levels copied earlier. The press then runs ShowCreation, which saves the name and replaces
    // the naming page.
    UpdateButtonDevicesEvent();
    SetupCreationReleasedSmartphone(product);
    naming.nextButton.Clicked();
}

void WorkshopSmartphone::SetupCreationReleasedSmartphone(const logic::SmartphoneProduct& product) {
    for (const data::Parameter& parameter : product.properties.Parameters())
        if (!data::IsOpSystemFeature(parameter))
            creation.propertiesSmartphonParameters[parameter]->SetCurrent(product.properties[parameter]);
}

void WorkshopSmartphone::ShowCreation() {
    // The title reads productName, so the name is saved first.
    naming.SaveName();
    creation.title.Set(naming.productName);
    ShowOnly(&creation);
    creation.SetupButtons();
}

// Raises the same event as opening does, but stays on the creation pages and returns to the first
// of them.
void WorkshopSmartphone::CleanPrototype() {
    SetupSmartphoneActionEvent();
    creation.LoadColorToggles();
    creation.ShowPage(0);
}

} // namespace corvane::ui
