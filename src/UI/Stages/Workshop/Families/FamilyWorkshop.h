// The workshop of a family: its naming page, its creation screen and the way from one to the other.
#pragma once

#include "Logic/CorvaneLogic.h"
#include "UI/Stages/Workshop/Families/FamilyNaming.h"
#include "UI/Stages/Workshop/WorkshopContainer.h"

namespace corvane::ui {

template <class Creation>
class FamilyWorkshop : public WorkshopContainer {
public:
    using Family = typename Creation::Family;
    using Product = typename Family::Product;

    explicit FamilyWorkshop(Warning& teamBusy) : WorkshopContainer(teamBusy) {
        naming.back.Clicked += [this] { Close(); };
        creation.buttonStartProduction.Clicked += [this] { StartCreation(); };
        creation.buttonCleanPrototype.Clicked += [this] { creation.AskToDiscard([this] { Clear(); }); };
    }

    void StartCreation() { StartPrototypeCreationActionEvent(DesignName()); }

    /// Lets the player go on from the naming page only while the team is free.
    void RefreshNaming() {
        naming.nextButton.SetInteractable(!Company().team.teamIsBusy);
        if (naming.ActiveInHierarchy())
            naming.RefreshDevices(Company().products.*Family::Released,
                                  Company().products.*Family::InProduction);
    }

    FamilyNaming<Family>& naming = Add<FamilyNaming<Family>>("naming");
    Creation& creation = Add<Creation>("creation");

    /// With the name of the product.
    Event<std::string> StartPrototypeCreationActionEvent;

protected:
    static logic::Profile& Company() { return *logic::CorvaneLogic::handler->currentProfile; }

    virtual std::string DesignName() const { return naming.productName; }

    void ShowNaming() {
        ShowOnly(&naming);
        SetActive(true);
        RefreshNaming();
    }

    void ShowCreation(int page = 0) {
        ShowOnly(&creation);
        SetActive(true);
        creation.title.Set(DesignName());
        creation.ShowCategory(page);
    }

    /// True, with the popup that says so, if the team has other work.
    bool RefuseIfBusy() {
        if (Company().team.teamIsBusy)
            warningTeamBusy.Activity(true);
        return Company().team.teamIsBusy;
    }

private:
    void Clear() {
        creation.CleanPrototype();
        if constexpr (!Creation::ClearKeepsPage)
            ShowCreation();
    }
};

} // namespace corvane::ui
