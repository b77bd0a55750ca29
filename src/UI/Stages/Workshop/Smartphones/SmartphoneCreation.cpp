/*
 * Puts together the phone's design pages from the `SmartphoneParameters` table, then files each
 * row and control under its parameter's name, which is how the rest of the class reaches them.
 * Taps on colour swatches are turned into a choice of one per group, and the models' size limits
 * go straight to the screen controls. Which model is visible is worked out anew in each
 * `LateUpdate` from the open page and dialogs.
 */
#include "UI/Stages/Workshop/Smartphones/SmartphoneCreation.h"

#include "Data/CorvaneData.h"
#include "Logic/CorvaneLogic.h"
#include "UI/Stages/Workshop/Models/Box/BoxSmartphoneProperties.h"
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"
#include "UI/Stages/Workshop/OS/OSProgressBar.h"
#include "UI/Stages/Workshop/Smartphones/SmartphoneParameters.h"
#include "UI/Widgets/ProgressBarProperties.h"
#include "UI/Widgets/ToggleParameter.h"

namespace corvane::ui {

namespace {

// The cast is unchecked, so the colour sections may hold nothing but toggles.
Event<>& Tapped(DesignParameter& swatch) {
    return static_cast<ToggleParameter&>(swatch).button.Clicked;
}

} // namespace

// Members are initialised in the order of their declaration. The pages must stay ahead of
// `designColors` and `packageColors`, which read their rows, and `Production` must stay the last
// page, since Start is shown there.
SmartphoneCreation::SmartphoneCreation()
    : Layout(AddParameterPage("layout")), Cameras(AddParameterPage("cameras")),
      Design(AddParameterPage("design")), OS(AddParameterPage("os")), Others(AddParameterPage("others")),
      Packaging(AddParameterPage("packaging")), Production(AddPage<ProductionPage>("production")),
      smartphoneModel(Add<ModelSmartphoneProperties>("phone")),
      smartphoneBox(Add<BoxSmartphoneProperties>("box")) {
    // Has to come first: the gauges and the limit events below look controls up in the record that
    // this fills.
    CollectControls();
    AddGauges();
    // The pointer is captured by value, as the loop variable is gone by the time of a tap.
    for (DesignParameter* color : designColors)
        Tapped(*color) += [this, color] { SelectDesignExclusive(*color); };
    for (DesignParameter* color : packageColors)
        Tapped(*color) += [this, color] { SelectPackageExclusive(*color); };
    smartphoneModel.ScreenWidthLimitEvent.Add(*propertiesSmartphonParameters.layoutScreenWidth,
                                              &DesignParameter::SetLimit);
    smartphoneModel.ScreenHeightLimitEvent.Add(*propertiesSmartphonParameters.layoutScreenHeight,
                                               &DesignParameter::SetLimit);
    buttonInfo.Clicked += [this] { info.Activity(true); };
    buttonCleanPrototype.Clicked += [this] { warning.Activity(true); };
    info.AddCloseButton();
    warning.AddCloseButton();
}

ParameterPage& SmartphoneCreation::AddParameterPage(std::string_view name) {
    return AddPage<ParameterPage>(std::string(name), name, SmartphoneParameters::Sections(),
                                  data::SmartphoneProperties<int>::Parameters());
}

void SmartphoneCreation::CollectControls() {
    for (const ParameterPage* page : {&Layout, &Cameras, &Design, &OS, &Others, &Packaging})
        for (ParameterRow* row : page->Rows()) {
            rows[row->Name()] = row;
            propertiesSmartphonParameters[row->Name()] = &row->control;
        }
}

void SmartphoneCreation::AddGauges() {
    // The bar goes beside the section's `rows` node, not into it, because `Rows` takes each child
    // there for a `ParameterRow`.
    OS.Section("system").Add<OSProgressBar>("bar", Options("opSystemType"));
    for (ParameterSection* section : Others.Sections())
        section->Add<ProgressBarProperties>("bar", section->Controls());
}

void SmartphoneCreation::Init() {
    CreationStage::Init();
    // Lists get their texts here and not in the constructor, so the global data must be in place
    // by the time of `Init`. Choices already have their options from the table.
    for (const data::Parameter& parameter : rows.Parameters())
        if (parameter.kind == data::ParameterKind::List)
            propertiesSmartphonParameters[parameter]->LoadValues(
                data::CorvaneData::handler->smartphone.textValues[parameter]);
}

void SmartphoneCreation::SetupButtons() {
    CreationStage::SetupButtons();
    // Every page change comes through here, so a markup and batch size set on the last page are
    // lost on leaving it.
    Production.ResetSliders();
    RefreshModelVisibility();
}

void SmartphoneCreation::UpdateProduction(float productionCost, float extraCharge, int numberOfCopies) {
    // Stored as the fraction that `Show` takes: 0.25 for 25 percent.
    logic::CorvaneLogic::handler->workshop.markupPercent = extraCharge;
    GateStart(Production.Show(productionCost, extraCharge, numberOfCopies));
}

void SmartphoneCreation::LoadColorToggles() {
    SelectDesignExclusive(*propertiesSmartphonParameters.designColorBlack);
    SelectPackageExclusive(*propertiesSmartphonParameters.packageColorBlack);
}

void SmartphoneCreation::SelectExclusive(const Controls& group, DesignParameter& chosen) {
    // The chosen colour is cleared with the rest and set last, so it ends at 1 even if it was
    // chosen before.
    for (DesignParameter* color : group)
        color->SetCurrent(0);
    chosen.SetCurrent(1);
}

SwitchParameters& SmartphoneCreation::Options(std::string_view name) {
    // Throws `std::bad_cast` if the named control is not a choice.
    return dynamic_cast<SwitchParameters&>(*propertiesSmartphonParameters[name]);
}

void SmartphoneCreation::RefreshModelVisibility() {
    const bool clear = !warning.ActiveSelf() && !info.ActiveSelf();
    smartphoneModel.SetActive(clear && (Layout.ActiveSelf() || Cameras.ActiveSelf() || Design.ActiveSelf()));
    smartphoneBox.SetActive(clear && Packaging.ActiveSelf());
    // Reads the two states just set, so it must stay below them.
    arrow.SetActive(smartphoneModel.ActiveSelf() || smartphoneBox.ActiveSelf());
}

} // namespace corvane::ui
