// The workshop of the company's own operating system, which is entered from the phone's OS page.
#pragma once

#include "UI/Stages/Workshop/OS/OSCreation.h"
#include "UI/Stages/Workshop/WorkshopContainer.h"

#include <optional>

namespace corvane::logic {
class Profile;
struct OSProduct;
} // namespace corvane::logic

namespace corvane::ui {

class WorkshopOS : public WorkshopContainer {
public:
    WorkshopOS(Warning& teamBusy, const OSCreation::Features& features);

    /// Showing it starts a new system. The phone's own choices of the features come back when it hides.
    void Activity(bool status) override;
    void OpenButton() { OpenWorkshopOSEvent(); }
    void OpenOS(bool isBusy);
    /// Gives every feature its opened and its highest level, which takes it back to level 0.
    void SetupOpenedOSProperties(const logic::Profile& profile);
    /// Names the system "OS v1", then "OS v2", and so on for as long as the scene lives.
    void StartCreation();

    void UpdateButtonDevices(const logic::OSProduct& product);
    void SetupCreationReleasedOS(const logic::OSProduct& product);

    OSCreation& creation;

    Event<> SetupOSActionEvent;
    /// The features have their levels.
    Event<> SetupOSCostActionEvent;
    Event<const std::string&> StartPrototypeCreationActionEvent;
    Event<> OpenWorkshopOSEvent;
    Event<> UpdateButtonDevicesEvent;

protected:
    void OnDisable() override;

private:
    /// The pages draw the phone's own feature controls, so what the phone had chosen is kept aside.
    std::optional<data::OpSystemProperties<int>> phoneFeatures_;
    int osIndex_ = 1;
};

} // namespace corvane::ui
