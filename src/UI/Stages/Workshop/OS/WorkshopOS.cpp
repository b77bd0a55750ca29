#include "UI/Stages/Workshop/OS/WorkshopOS.h"

#include "Data/CorvaneData.h"
#include "Engine/Log.h"
#include "Logic/Dynamic/Profile.h"

#include <fmt/core.h>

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
    WorkshopContainer::Activity(status);
    if (status)
        SetupOSActionEvent();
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
        control.SetMax(data::CorvaneData::handler->smartphoneImprove.maxValue[feature]);
        control.SetMaxCurrent(opened);
        log += fmt::format(" {}: {}/{}", feature.name, opened, control.Max());
    }
    Log::Info(log);
    SetupOSCostActionEvent();
}

void WorkshopOS::StartCreation() {
    StartPrototypeCreationActionEvent("OS v" + std::to_string(osIndex_++));
}

void WorkshopOS::UpdateButtonDevices(const logic::OSProduct& product) {
    UpdateButtonDevicesEvent();
    SetupCreationReleasedOS(product);
}

void WorkshopOS::SetupCreationReleasedOS(const logic::OSProduct& product) {
    for (const data::Parameter& feature : OSCreation::Features::Parameters())
        creation.propertiesOpParameters[feature]->SetCurrent(product.features[feature]);
}

} // namespace corvane::ui
