/*
 * Designs the company's own system on the very controls that hold the phone's features. `Activity`
 * sets the phone's levels aside before the system's setup begins, and `OnDisable` writes them
 * back. In between, the levels come from the company's progress or from a released system, and
 * events pass the start of a design, its cost and its production on to listeners.
 */
#include "UI/Stages/Workshop/OS/WorkshopOS.h"

#include "Data/CorvaneData.h"
#include "Engine/Log.h"
#include "Logic/Dynamic/Profile.h"

#include <fmt/core.h>

#include <utility>

namespace corvane::ui {

WorkshopOS::WorkshopOS(Warning& teamBusy, const OSCreation::Features& features)
    : WorkshopContainer(teamBusy), creation(Add<OSCreation>("creation", features)) {
    creation.back.Clicked += [this] { Close(); };
    creation.buttonStartProduction.Clicked += [this] { StartCreation(); };
    creation.buttonCleanPrototype.Clicked += [this] {
        SetupOSActionEvent();
        creation.ShowPage(0);
    };
}

void WorkshopOS::Activity(bool status) {
    // The levels are saved on the first showing only. A second call while they are kept would save
    // the system's levels as the phone's.
    if (status && !phoneFeatures_) {
        phoneFeatures_.emplace();
        for (const data::Parameter& feature : OSCreation::Features::Parameters())
            (*phoneFeatures_)[feature] = creation.propertiesOpParameters[feature]->Current();
    }
    WorkshopContainer::Activity(status);
    // Comes after the copy above, because listeners of this event may change the same controls.
    if (status)
        SetupOSActionEvent();
}

void WorkshopOS::OnDisable() {
    // Emptying the store lets the next showing save afresh, and makes a second hide without a
    // showing do nothing.
    const std::optional<data::OpSystemProperties<int>> kept = std::exchange(phoneFeatures_, std::nullopt);
    if (!kept)
        return;
    // Only those that differ, so that a locked list keeps its locked look.
    for (const data::Parameter& feature : OSCreation::Features::Parameters())
        if (DesignParameter& control = *creation.propertiesOpParameters[feature];
            control.Current() != (*kept)[feature])
            control.SetCurrent((*kept)[feature]);
}

void WorkshopOS::OpenOS(bool isBusy) {
    if (isBusy)
        return warningTeamBusy.Activity(true);
    Activity(true);
    creation.Activity(true);
    creation.SetupButtons();
}

void WorkshopOS::SetupOpenedOSProperties(const logic::Profile& profile) {
    std::string log = "[DEBUG SetupOpenedOSProperties]";
    for (const data::Parameter& feature : OSCreation::Features::Parameters()) {
        const int opened = profile.products.smartphonePropertiesOpened[feature];
        DesignParameter& control = *creation.propertiesOpParameters[feature];
        // The highest level is set before the opened one, which is a limit within it.
        control.SetMax(data::CorvaneData::handler->smartphoneImprove.maxValue[feature]);
        control.SetMaxCurrent(opened);
        log += fmt::format(" {}: {}/{}", feature.name, opened, control.Max());
    }
    Log::Info(log);
    SetupOSCostActionEvent();
}

void WorkshopOS::StartCreation() {
    // The number is used up by each call, whatever the listeners do with the name.
    StartPrototypeCreationActionEvent("OS v" + std::to_string(osIndex_++));
}

void WorkshopOS::UpdateButtonDevices(const logic::OSProduct& product) {
    // Runs first, so that the product's levels have the last word over anything the listeners set.
    UpdateButtonDevicesEvent();
    SetupCreationReleasedOS(product);
}

void WorkshopOS::SetupCreationReleasedOS(const logic::OSProduct& product) {
    for (const data::Parameter& feature : OSCreation::Features::Parameters())
        creation.propertiesOpParameters[feature]->SetCurrent(product.features[feature]);
}

} // namespace corvane::ui
