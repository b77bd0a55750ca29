/*
 * Connects the system design pages to the phone's prototype, whose cost and controls they reuse.
 * Init feeds the features to the power bar, and switching the page on or off reprices the
 * prototype and refreshes the money text, the start gate and the listeners.
 */
#include "UI/Stages/Workshop/OS/OSCreation.h"

#include "Data/CorvaneData.h"
#include "Logic/CorvaneLogic.h"

namespace corvane::ui {

OSCreation::OSCreation(const Features& features) : propertiesOpParameters(features) {
    for (const char* page : {"apps", "features", "production"})
        AddPage<Node>(page);
}

void OSCreation::Init() {
    CreationStage::Init();
    const data::CorvaneData& data = *data::CorvaneData::handler;
    for (const data::Parameter& feature : Features::Parameters()) {
        // A list's top level is one below its `Max`, and should still add all its points.
        const std::vector<float>& points = data.smartphone.technologyPoints[feature];
        // With four entries and a maximum of 4, the stretch is 4/3, so level 3 of 4 yields the
        // full last entry. The list needs at least two entries, or this divides by zero.
        const float stretch = float(data.smartphoneImprove.maxValue[feature]) / float(points.size() - 1);
        power.AddFeature(*propertiesOpParameters[feature], points.back() * stretch);
    }
}

void OSCreation::UpdateProduction(float productionCost) {
    ChangeMoneyText(logic::CorvaneLogic::handler->MoneyPoints());
    GateStart(productionCost);
    UpdateProductionActionEvent(productionCost);
}

void OSCreation::PriceAsSystem(bool isSystem) {
    logic::SmartphoneProduct& prototype = logic::CorvaneLogic::handler->workshop.smartphonePrototype;
    // The flag belongs to the class, not to this prototype, and must be set before the cost is
    // recalculated.
    logic::SmartphoneProduct::isOSProduct = isSystem;
    prototype.RecalculateProductionCost();
    UpdateProduction(prototype.ProductionCost());
}

} // namespace corvane::ui
