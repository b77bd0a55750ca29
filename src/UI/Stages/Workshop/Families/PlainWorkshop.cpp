/*
 * Leads the player between the naming page and the creation screen. The constructor wires the
 * buttons, `OpenCreation` begins with an empty prototype, and `UpdateButtonDevices` loads a given
 * product instead.
 */
#include "UI/Stages/Workshop/Families/PlainWorkshop.h"

namespace corvane::ui {

template <class Creation>
PlainWorkshop<Creation>::PlainWorkshop(Warning& teamBusy) : FamilyWorkshop<Creation>(teamBusy) {
    this->naming.nextButton.Clicked += [this] { OpenCreation(); };
    this->creation.back.Clicked += [this] { this->creation.AskToDiscard([this] { OpenButton(); }); };
}

template <class Creation>
void PlainWorkshop<Creation>::OpenCreation() {
    if (this->RefuseIfBusy())
        return;
    // The name has to be saved before `ShowCreation`, which puts `DesignName()` into the title.
    this->naming.SaveName();
    this->creation.CleanPrototype();
    this->ShowCreation();
}

template <class Creation>
void PlainWorkshop<Creation>::UpdateButtonDevices(const Product& product) {
    if (this->Company().team.teamIsBusy)
        return;
    // Updated headphones are named like a new model; the others keep their name.
    if constexpr (std::is_same_v<Creation, HeadphonesCreation>) {
        this->ShowNaming();
        this->naming.SaveName();
    } else {
        this->naming.SetName(product.productName);
    }
    // Loaded before the screen is shown and without `CleanPrototype`, as the design begins from
    // the product's values.
    this->creation.LoadProduct(product);
    this->ShowCreation();
}

template class PlainWorkshop<HeadphonesCreation>;
template class PlainWorkshop<SmartWatchCreation>;
template class PlainWorkshop<TelevisionCreation>;

} // namespace corvane::ui
