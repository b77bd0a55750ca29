// The place of the counter panel on the game screen. It makes a panel whenever a figure arrives for none.
#pragma once

#include "UI/Stages/Game/Production/DesignTechnologyBugs.h"

namespace corvane::ui {

class ProductionCounters : public Node {
public:
    /// Replaces the panel by one that counts from 0.
    void CreateValue();
    /// Adds the points to those shown.
    void SetupDesignAndTechnologiesValues(float design, float technology);
    void SetupDesignAndTechnologiesValuesContracts(float design, float technology, float maxDesign,
                                                   float maxTechnology);
    void SetupBugsValue(int bugs);
    /// The panel is forgotten at once, so the next project never writes into it while it shrinks.
    void DeleteValue();

private:
    DesignTechnologyBugs& Values();

    Ref<DesignTechnologyBugs> values_;
};

} // namespace corvane::ui
