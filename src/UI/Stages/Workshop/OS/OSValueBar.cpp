/*
 * Adds up each feature's power in proportion to its control's level and shows the sum as a share
 * of a full bar, again after every change of a control.
 */
#include "UI/Stages/Workshop/OS/OSValueBar.h"

#include "Engine/Numbers.h"

namespace corvane::ui {

void OSValueBar::AddFeature(DesignParameter& control, float power) {
    features_.push_back({&control, power});
    control.ValueChangedActionEvent.Add(*this, &OSValueBar::CheckProgressBar);
}

void OSValueBar::CheckProgressBar() {
    float sum = 0;
    for (const auto& [control, power] : features_)
        if (control->Current() > 0)
            sum += control->Max() > 0 ? power * float(control->Current()) / float(control->Max()) : power;
    // A sum of 34 gives 34 / 85, so 40 percent; a sum above 85 stays at 100.
    SetPercent(Clamp01(sum / MaxOSValue) * 100);
}

} // namespace corvane::ui
