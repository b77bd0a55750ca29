// Once set up, marks each phone control with whether its level is worth more or less than the last release's.
#pragma once

#include "Data/Properties/Parameter.h"

namespace corvane::logic {
class CorvaneLogic;
}

namespace corvane::ui {

class WorkshopStage;

class CheckValueComparisonForArrows {
public:
    explicit CheckValueComparisonForArrows(WorkshopStage& hub) : hub_(hub) {}

    /// The set-up. The game is played without the arrows, so the controller does not call it.
    void CheckValueComparison(const logic::CorvaneLogic& logic);

private:
    void Compare(const logic::CorvaneLogic& logic, const data::Parameter& parameter, int value);

    WorkshopStage& hub_;
};

} // namespace corvane::ui
