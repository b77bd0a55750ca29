/*
 * Leads the player from the naming page through the picker to the design pages of a laptop or VR
 * headset. The pages work on the prototype in the logic's workshop, while the draft is a separate
 * product in the company. `Open` does not load the draft, so the prototype must already hold it,
 * as `RestoreDraft` leaves it.
 */
#include "UI/Stages/Workshop/Families/DraftWorkshop.h"

#include "Engine/Numbers.h"

namespace corvane::ui {

KindPicker::KindPicker() {
    // The button's place among its siblings equals the index it reports, which `Open` relies on to
    // tell the kinds apart.
    for (int index = 0; index < Count; ++index)
        kinds_.Add<Button>(std::to_string(index)).Clicked += [this, index] { Picked(index); };
}

void KindPicker::Open(int count) {
    for (Node* kind : kinds_.Children())
        static_cast<Button*>(kind)->SetInteractable(kind->SiblingIndex() < count);
}

template <class Creation>
DraftWorkshop<Creation>::DraftWorkshop(Warning& teamBusy) : FamilyWorkshop<Creation>(teamBusy) {
    this->naming.nextButton.Clicked += [this] { ConfirmNaming(); };
    draftNotice.Add<Button>("discard").Clicked += [this] { CancelNaming(); };
    draftNotice.Add<Button>("produce").Clicked += [this] { OpenProduction(); };
    picker.back.Clicked += [this] { OpenNaming(); };
    this->creation.back.Clicked += [this] { OpenNaming(); };
}

template <class Creation>
void DraftWorkshop<Creation>::Open() {
    // A busy team is sent to `OpenButton` even when there is a draft, as the check there comes
    // before the design is emptied.
    Draft() && !this->Company().team.teamIsBusy ? OpenNaming() : OpenButton();
}

template <class Creation>
void DraftWorkshop<Creation>::OpenButton() {
    if (this->RefuseIfBusy())
        return;
    this->creation.CleanPrototype();
    OpenNaming();
}

template <class Creation>
void DraftWorkshop<Creation>::OpenNaming() {
    this->ShowNaming();
    draftNotice.SetActive(Draft() != nullptr);
    // The default name stands in the field as its placeholder.
    const std::string& name = Prototype().productName;
    this->naming.SetName(name == this->naming.DefaultName() ? "" : name);
}

template <class Creation>
void DraftWorkshop<Creation>::ConfirmNaming() {
    if (this->RefuseIfBusy())
        return;
    // `SaveName` must come first: it settles `productName`, putting in the default name if nothing
    // usable was typed.
    this->naming.SaveName();
    Prototype().productName = this->naming.productName;
    RefreshPicker();
    this->ShowOnly(&picker);
}

template <class Creation>
void DraftWorkshop<Creation>::CancelNaming() {
    this->creation.CleanPrototype();
    this->naming.SetName("");
    this->Close();
}

template <class Creation>
void DraftWorkshop<Creation>::OpenProduction() {
    // The production page is added after the parameter pages, so it has the last index.
    this->ShowCreation(this->creation.submenu.Count() - 1);
}

template <class Creation>
void DraftWorkshop<Creation>::StartDesign() {
    // This clamps the levels to what is opened and moves the controls to them. The draft is saved
    // afterwards and so holds the clamped levels.
    this->creation.SetupOpenedProperties(this->Company());
    this->ShowCreation();
    this->creation.SaveDraft();
}

template <class Creation>
void DraftWorkshop<Creation>::UpdateButtonDevices(const Product& product) {
    if (this->Company().team.teamIsBusy)
        return;
    // Loading also saves the design as the draft, in place of any earlier one.
    this->creation.LoadProduct(product);
    this->ShowCreation();
}

template <class Creation>
void DraftWorkshop<Creation>::RestoreDraft() {
    // This pointer keeps the old draft alive while `LoadProduct` reads it and then puts a new one
    // into the company.
    if (const auto draft = Draft())
        this->creation.LoadProduct(*draft);
    else
        this->creation.CleanPrototype();
}

template <class Creation>
std::string DraftWorkshop<Creation>::DesignName() const {
    return Prototype().productName.empty() ? this->naming.DefaultName() : Prototype().productName;
}

template class DraftWorkshop<LaptopCreation>;
template class DraftWorkshop<VRCreation>;

WorkshopLaptop::WorkshopLaptop(Warning& teamBusy) : DraftWorkshop(teamBusy) {
    picker.Picked.Add(*this, &WorkshopLaptop::SelectPurpose);
}

void WorkshopLaptop::SelectPurpose(int index) {
    if (RefuseIfBusy())
        return;
    // An index of 7 becomes 3, and -1 becomes 0.
    Prototype().purpose = data::LaptopPurpose(Clamp(index, 0, KindPicker::Count - 1));
    StartDesign();
}

WorkshopVR::WorkshopVR(Warning& teamBusy) : DraftWorkshop(teamBusy) {
    picker.Picked.Add(*this, &WorkshopVR::SelectFormFactor);
}

void WorkshopVR::SelectFormFactor(int index) {
    // The opened level serves as a count: at 2, only the indices 0 and 1 pass.
    if (RefuseIfBusy() || index < 0 || index >= OpenedFormFactors())
        return;
    Prototype().SetParameter("bodyType", index);
    StartDesign();
}

} // namespace corvane::ui
