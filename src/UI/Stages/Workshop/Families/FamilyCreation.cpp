/*
 * Ties the controls of a family's pages to the one prototype that the logic's workshop holds.
 * `Bind` has to run before a design is handled, since it sets the logic and the prototype. A
 * player's change of level is written to the prototype, then shown, then reported through
 * `OnEdited`. The prototype's own events lead back to `UpdateProduction`, which shows the costs
 * and decides on the start button. Writes made by the code itself run inside `Updating`, so that
 * the handlers do not take them for input.
 */
#include "UI/Stages/Workshop/Families/FamilyCreation.h"

#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"
#include "Services/Functions.h"
#include "Services/LocalizationManager.h"
#include "UI/Stages/Workshop/Families/FamilySections.h"
#include "UI/Widgets/TextParameter.h"

#include <cmath>

namespace corvane::ui {

using namespace logic;

namespace {

/// A VR headset's own OS is also a level, which an improvement must open first.
template <class Levels>
concept HasOwnOSLevel = requires(Levels levels) {
    // Families whose levels lack this member drop the `if constexpr` branches that use it, which
    // would not compile for them.
    levels.ownOS;
};

} // namespace

template <class Family>
FamilyCreation<Family>::FamilyCreation() : FamilyPages(Family::Id, Family::Parameters::Names()) {
    // The `ownOS` row is left out because it is a check box and no level control. Its entry stays
    // null, so code that walks `parameters` must test for that.
    for (const data::Parameter& parameter : Family::Parameters::Names())
        if (parameter.name != OwnOSRow)
            parameters[parameter] = &Control(parameter.name);
    // The cast is to a reference, so a row of another type throws here, at construction, and not
    // on first use.
    if (Family::HasOwnOS)
        ownOSCheckbox.emplace(dynamic_cast<ToggleParameter&>(Control(OwnOSRow)));
    picture.Set("illustrations/" + std::string(Family::Key) + ".svg");
    ReloadValueLabels();
    LocalizationManager::OnLanguageChange.Add(*this, &FamilyCreation::ReloadValueLabels);
}

template <class Family>
void FamilyCreation<Family>::Bind(CorvaneLogic& owner) {
    logic_ = &owner;
    prototype_ = &(owner.workshop.*Family::Prototype);
    BindOwnOS();
    // The handlers keep a reference to the list's element, not a copy, so the elements must
    // outlive the controls.
    for (const data::Parameter& parameter : Family::Parameters::Names())
        if (DesignParameter* control = parameters[parameter])
            control->ValueChangedActionEvent +=
                WhenEdited([this, &parameter](int level) { ChooseLevel(parameter, level); });
    prototype_->UpdateProductionActionEvent.Add(*this, &FamilyCreation::UpdateProduction);
    // A new unit cost changes what the same slider positions mean, so markup and batch are worked
    // out again from them.
    prototype_->UpdateProductionCostActionEvent.Add(*this, &FamilyCreation::RefreshProductionFromSliders);
    production.sliderExtraCharge.ValueChanged.Add(*this, &FamilyCreation::OnSliderMoved);
    production.sliderNumberOfCopies.ValueChanged.Add(*this, &FamilyCreation::OnSliderMoved);
}

template <class Family>
void FamilyCreation<Family>::BindOwnOS() {
    std::function<bool()> isOpened;
    // For families without such a level, `isOpened` stays an empty function.
    if constexpr (HasOwnOSLevel<typename Family::Levels>)
        isOpened = [this] { return (Company()->products.*Family::Opened).ownOS > 0; };
    if (ownOSCheckbox)
        ownOSCheckbox->Bind([this] { return prototype_->ownOS; }, [this](bool chosen) { ApplyOwnOS(chosen); },
                            [this] { return Company(); }, isOpened);
}

template <class Family>
void FamilyCreation<Family>::ApplyOwnOS(bool chosen) {
    // Where the own OS is also a level, the flag and the level must agree, so both are written:
    // chosen is level 1, not chosen 0.
    prototype_->ownOS = chosen;
    if constexpr (HasOwnOSLevel<typename Family::Levels>)
        prototype_->properties.ownOS = chosen;
    prototype_->DefaultProduction();
    RefreshConfiguration();
    OnEdited();
}

template <class Family>
std::function<void(int)> FamilyCreation<Family>::WhenEdited(std::function<void(int)> change) {
    return [this, change = std::move(change)](int value) {
        if (updating_ || !Company())
            return;
        // The order matters: the refresh reads the prototype that `change` has just written, and
        // `OnEdited` comes last so that a draft is copied from the finished state.
        change(value);
        RefreshConfiguration();
        OnEdited();
    };
}

template <class Family>
void FamilyCreation<Family>::ChooseLevel(const data::Parameter& parameter, int level) {
    prototype_->SetParameter(parameter.name, level);
}

template <class Family>
void FamilyCreation<Family>::OnSliderMoved() {
    if (updating_)
        return;
    RefreshProductionFromSliders();
    OnEdited();
}

template <class Family>
void FamilyCreation<Family>::SetupOpenedProperties(const Profile& profile) {
    if (ownOSCheckbox)
        ownOSCheckbox->Refresh();
    // Setting a control's range or level can raise its change event, which must not come back as
    // an edit by the player.
    Updating([&] {
        for (const data::Parameter& parameter : Family::Parameters::Names())
            OpenLevels(parameter, profile.products.*Family::Opened);
    });
    prototype_->DefaultProduction();
    RefreshConfiguration();
    // The base version is named outright because this class's own would, except on headphones,
    // already renew the batch, which the next line does for every family.
    CreationStage::ChangeMoneyText(profile.moneyPoints);
    // This comes after `DefaultProduction` so that the markup and the batch end up where the
    // sliders stand.
    RefreshProductionFromSliders();
}

template <class Family>
void FamilyCreation<Family>::OpenLevels(const data::Parameter& parameter,
                                        const typename Family::Levels& opened) {
    // This is a reference, so the clamping changes the design itself: a loaded level of 4 becomes
    // 2 if 2 is the highest selectable.
    int& level = prototype_->properties[parameter];
    level = Clamp(level, 0, Family::Parameters::MaximumSelection(opened, parameter.name));
    if (DesignParameter* control = parameters[parameter]) {
        // The control gets the family's full range, the part of it opened so far and the chosen
        // level.
        control->SetMax(Family::Parameters::Improve().maxValue[parameter]);
        control->SetMaxCurrent(opened[parameter]);
        control->SetCurrent(level);
    }
}

template <class Family>
void FamilyCreation<Family>::CleanPrototype() {
    TakeDesign(Product(), 0);
}

template <class Family>
void FamilyCreation<Family>::LoadProduct(const Product& product) {
    TakeDesign(product, 0);
    ShowCategory(0);
}

template <class Family>
void FamilyCreation<Family>::TakeDesign(const Product& design, float markupPosition) {
    if (!Company())
        return;
    // The design is copied before the set-up, which clamps the copied levels and finally reads the
    // sliders placed below.
    prototype_->CopyDesign(design);
    Updating([&] {
        production.sliderExtraCharge.Set(markupPosition);
        production.sliderNumberOfCopies.Set(0);
    });
    SetupOpenedProperties(*Company());
}

template <class Family>
void FamilyCreation<Family>::ChangeMoneyText(std::int64_t money) {
    CreationStage::ChangeMoneyText(money);
    if constexpr (!IsHeadphones)
        RefreshProductionFromSliders();
}

template <class Family>
void FamilyCreation<Family>::RefreshAfterLifecycle(std::int64_t money) {
    // The prototype's present values are passed on unchanged, so the batch stays as it is and only
    // the display and the start button are renewed.
    if constexpr (IsHeadphones)
        UpdateProduction(prototype_->ProductionCost(), prototype_->extraCharge, prototype_->numberOfCopies);
    else
        ChangeMoneyText(money);
}

template <class Family>
void FamilyCreation<Family>::RefreshProductionFromSliders() {
    if (!Company())
        return;
    // Both calls take slider positions, not amounts. The batch also depends on the company's
    // money, so it has to be renewed when that changes.
    prototype_->ExtraCharge(production.sliderExtraCharge.Value());
    prototype_->NumberOfCopies(production.sliderNumberOfCopies.Value(), Company()->moneyPoints);
}

template <class Family>
void FamilyCreation<Family>::UpdateProduction(float cost, float markup, int copies) {
    const float outlay = production.Show(cost, markup, copies);
    textProductionCostInMenubar.Set(production.textProductionCost.Value());
    const bool batch = cost > 0 && copies >= ProductBase::MinNumberOfCopies;
    // Headphones are charged the single-precision sum, and weigh it against the money last shown.
    if constexpr (IsHeadphones) {
        AllowStart(batch && outlay <= float(ShownMoney()) && Company() && !Company()->team.teamIsBusy);
    } else {
        // The sum is taken in double precision and rounded up: 1001 copies at 12.5 cost 12513. A
        // float could not hold every whole number above 16,777,216.
        const double exact = std::ceil(double(cost) * copies);
        production.textProductionOutlay.Set(Functions::CutIntValue(ToLong(exact)));
        // The company is tested first because it is null while none is played, and the later
        // conditions read from it.
        AllowStart(Company() && batch && !Company()->team.teamIsBusy &&
                   exact <= double(Company()->moneyPoints));
    }
}

template <class Family>
void FamilyCreation<Family>::ReloadValueLabels() {
    Updating([this] {
        // The cast gives null both for the empty `ownOS` entry and for controls that are not
        // carousels, so these are skipped.
        for (const data::Parameter& parameter : Family::Parameters::Names())
            if (auto* carousel = dynamic_cast<TextParameter*>(parameters[parameter]))
                ParameterValueLocalization::Reload(*carousel,
                                                   Family::Parameters::Tables().textValues[parameter]);
    });
}

template <class Family>
void FamilyCreation<Family>::Updating(const std::function<void()>& write) {
    // The earlier state is put back instead of false, so a nested call does not end the protection
    // of the outer one.
    const bool before = std::exchange(updating_, true);
    write();
    updating_ = before;
}

template <class Family>
Profile* FamilyCreation<Family>::Company() const {
    return logic_ ? logic_->currentProfile.get() : nullptr;
}

// The member functions are defined in this source file, so a family needs its line here to link.
template class FamilyCreation<HeadphonesFamily>;
template class FamilyCreation<SmartWatchFamily>;
template class FamilyCreation<TelevisionFamily>;
template class FamilyCreation<LaptopFamily>;
template class FamilyCreation<VRFamily>;

} // namespace corvane::ui
