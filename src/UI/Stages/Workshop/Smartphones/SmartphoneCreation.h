// The seven pages on which a phone is designed and its batch is ordered, with the live phone and box.
#pragma once

#include "Data/Properties/SmartphoneProperties.h"
#include "UI/Stages/Workshop/Pages/CreationStage.h"
#include "UI/Stages/Workshop/Pages/ParameterPage.h"
#include "UI/Stages/Workshop/Pages/ProductionPage.h"
#include "UI/Widgets/SwitchParameters.h"
#include "UI/Widgets/Warning.h"

namespace corvane::ui {

class BoxSmartphoneProperties;
class ModelSmartphoneProperties;

/// It knows nothing of the prototype: the controller connects the controls, the sliders and the models.
class SmartphoneCreation : public CreationStage {
public:
    using Controls = std::vector<DesignParameter*>;

    SmartphoneCreation();

    void Init() override;
    /// Also takes both sliders back to 0.
    void SetupButtons() override;
    void UpdateProduction(float productionCost, float extraCharge, int numberOfCopies);

    void SelectDesignExclusive(DesignParameter& sender) { SelectExclusive(designColors, sender); }
    void SelectPackageExclusive(DesignParameter& sender) { SelectExclusive(packageColors, sender); }
    /// Makes the phone and its box black.
    void LoadColorToggles();

    /// The group of a choice such as "designMaterial", whose options the improvements lock and unlock.
    SwitchParameters& Options(std::string_view name);

    ParameterPage& Layout;
    ParameterPage& Cameras;
    ParameterPage& Design;
    ParameterPage& OS;
    ParameterPage& Others;
    ParameterPage& Packaging;
    ProductionPage& Production;

    /// All 108, the own system's features included.
    data::SmartphoneProperties<ParameterRow*> rows;
    data::SmartphoneProperties<DesignParameter*> propertiesSmartphonParameters;
    data::OpSystemProperties<DesignParameter*>& propertiesOpParameters =
        propertiesSmartphonParameters.opSystemProperties;
    /// In the order of the models' colours.
    const Controls designColors = Design.Section("colors").Controls();
    const Controls packageColors = Packaging.Section("colors").Controls();

    ModelSmartphoneProperties& smartphoneModel;
    BoxSmartphoneProperties& smartphoneBox;
    /// The hint that a model can be turned.
    Node& arrow = Add("arrow");
    /// The cost as the own system's pages show it.
    Text& textProductionCostInMenubarOS = Add<Text>("shortCost");
    Button& buttonOwnOS = Add<Button>("ownOS");
    Button& buttonInfo = Add<Button>("help");
    Warning& info = Add<Warning>("info");
    /// Asks before the design is cleared.
    Warning& warning = Add<Warning>("warning");
    Button& buttonConfirmClean = warning.AddCloseButton("confirm");

protected:
    void OnEnable() override { RefreshModelVisibility(); }
    void LateUpdate() override { RefreshModelVisibility(); }

private:
    ParameterPage& AddParameterPage(std::string_view name);
    void CollectControls();
    void AddGauges();
    void RefreshModelVisibility();
    static void SelectExclusive(const Controls& group, DesignParameter& chosen);
};

} // namespace corvane::ui
