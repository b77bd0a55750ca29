// The workshops of laptops and VR headsets, which ask for the kind of device first and keep a draft.
#pragma once

#include "UI/Stages/Workshop/Families/DraftCreation.h"
#include "UI/Stages/Workshop/Families/FamilyWorkshop.h"

namespace corvane::ui {

/// Asks for a laptop's purpose or a headset's form factor.
class KindPicker : public FramedStage {
public:
    static constexpr int Count = 4;

    KindPicker();

    /// The first `count` kinds can be picked.
    void Open(int count);

    Event<int> Picked;

private:
    Node& kinds_ = Add("kinds");
};

template <class Creation>
class DraftWorkshop : public FamilyWorkshop<Creation> {
public:
    using Family = typename Creation::Family;
    using Product = typename Creation::Product;

    explicit DraftWorkshop(Warning& teamBusy);

    /// The way in from the family chooser: to the draft if there is one, else to an empty design.
    void Open();
    /// Starts an empty design, which ends the draft.
    void OpenButton();
    /// Keeps the design.
    void OpenNaming();
    void ConfirmNaming();
    /// Throws the design away and closes the workshop.
    void CancelNaming();
    void OpenProduction();
    /// Starts a new design from a released one. Does nothing while the team is busy.
    void UpdateButtonDevices(const Product& product);
    /// Loads the company's draft, or empties the design if it has none. No page is shown.
    void RestoreDraft();

    KindPicker& picker = this->template Add<KindPicker>("picker");
    /// Shown on the naming page while there is a draft.
    Node& draftNotice = this->naming.Add("draft");

protected:
    std::string DesignName() const override;

    /// Brings the picker in line with what the company has opened.
    virtual void RefreshPicker() {}
    static Product& Prototype() { return logic::CorvaneLogic::handler->workshop.*Family::Prototype; }
    /// From the picker to the first page of the design, which is a draft from now on.
    void StartDesign();

private:
    std::shared_ptr<Product> Draft() const { return this->Company().products.*Family::Draft; }
};

class WorkshopLaptop : public DraftWorkshop<LaptopCreation> {
public:
    explicit WorkshopLaptop(Warning& teamBusy);

    /// Takes a `LaptopPurpose`, or the nearest.
    void SelectPurpose(int index);
};

class WorkshopVR : public DraftWorkshop<VRCreation> {
public:
    explicit WorkshopVR(Warning& teamBusy);

    /// Takes a `VRFormFactor`. One that is not opened is ignored.
    void SelectFormFactor(int index);
    void RefreshFormFactors() { picker.Open(OpenedFormFactors()); }

protected:
    void RefreshPicker() override { RefreshFormFactors(); }

private:
    static int OpenedFormFactors() { return Company().products.vrPropertiesOpened.bodyType; }
};

} // namespace corvane::ui
