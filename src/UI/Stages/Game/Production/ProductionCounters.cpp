/*
 * Passes each figure to the panel in `values_`. Every setter reaches it through `Values()`, which
 * makes one if there is none, so no setter needs `CreateValue` first.
 */
#include "UI/Stages/Game/Production/ProductionCounters.h"

namespace corvane::ui {

void ProductionCounters::CreateValue() {
    DeleteValue();
    values_ = Add<DesignTechnologyBugs>("values");
    // Comes before any other child, such as an old panel that is still shrinking.
    values_->SetSiblingIndex(0);
    values_->Setup();
}

void ProductionCounters::SetupDesignAndTechnologiesValues(float design, float technology) {
    Values().SetupDesignAndTechnology(design, technology);
}

void ProductionCounters::SetupDesignAndTechnologiesValuesContracts(float design, float technology,
                                                                   float maxDesign, float maxTechnology) {
    Values().SetupDesignAndTechnologyContracts(design, technology, maxDesign, maxTechnology);
}

void ProductionCounters::SetupBugsValue(int bugs) {
    Values().SetupBugs(bugs);
}

void ProductionCounters::DeleteValue() {
    // With `values_` emptied before the call, a second `DeleteValue` finds nothing to do.
    if (const auto panel = std::exchange(values_, {}))
        panel->Delete();
}

DesignTechnologyBugs& ProductionCounters::Values() {
    if (!values_)
        CreateValue();
    return *values_;
}

} // namespace corvane::ui
