// The road from the workshop's hub to a phone in production: the naming page, then the creation pages.
#pragma once

#include "UI/Stages/Workshop/Smartphones/SmartphoneCreation.h"
#include "UI/Stages/Workshop/Smartphones/SmartphoneNaming.h"
#include "UI/Stages/Workshop/WorkshopContainer.h"

namespace corvane::logic {
class Profile;
class SmartphoneProduct;
} // namespace corvane::logic

namespace corvane::ui {

class WorkshopSmartphone : public WorkshopContainer {
public:
    explicit WorkshopSmartphone(Warning& teamBusy);

    /// Showing it starts a new design.
    void Activity(bool status) override;
    void OpenButton() { OpenWorksopSmartphone(); }
    void OpenSmartphone(bool isBusy);
    /// Gives every control its opened and its highest level, which takes it back to level 0.
    void SetupOpenedProperties(const logic::Profile& profile);
    void StartCreation() { StartPrototypeCreationActionEvent(naming.productName); }

    /// Opens the creation pages on the design of a released phone. While the team is busy it does nothing.
    void UpdateButtonDevices(const logic::SmartphoneProduct& product);
    /// Leaves the own system's features alone.
    void SetupCreationReleasedSmartphone(const logic::SmartphoneProduct& product);

    SmartphoneNaming& naming = Add<SmartphoneNaming>("naming");
    SmartphoneCreation& creation = Add<SmartphoneCreation>("creation");

    Event<> SetupSmartphoneActionEvent;
    /// The controls have their levels.
    Event<> SetupSmartphoneCostActionEvent;
    Event<const std::string&> StartPrototypeCreationActionEvent;
    Event<> OpenWorksopSmartphone;
    /// Asks for the workshop to be opened on its naming page, wherever the player is.
    Event<> UpdateButtonDevicesEvent;

protected:
    void OnEnable() override;

private:
    void ShowCreation();
    void CleanPrototype();
};

} // namespace corvane::ui
