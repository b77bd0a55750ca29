#include "UI/Widgets/ProgressBarProperties.h"

#include "Engine/Numbers.h"
#include "UI/Widgets/ToggleParameter.h"

namespace corvane::ui {

ProgressBarProperties::ProgressBarProperties(std::vector<DesignParameter*> parameters)
    : parameters_(std::move(parameters)) {
    for (DesignParameter* parameter : parameters_)
        parameter->ValueChangedActionEvent.Add(*this, &ProgressBarProperties::CheckProgressBar);
}

void ProgressBarProperties::SetNormalizedValue(float value) {
    SetImmediate(Clamp01(value) * 100);
}

void ProgressBarProperties::CheckProgressBar() {
    if (parameters_.empty())
        return;
    int sum = 0;
    for (const DesignParameter* parameter : parameters_)
        sum += Contribution(*parameter);
    SetPercent(float(std::min(sum, MaxValue)));
}

int ProgressBarProperties::Contribution(const DesignParameter& parameter) const {
    const int share = MaxValue / int(parameters_.size());
    if (parameters_.size() > 1) {
        if (dynamic_cast<const ToggleParameter*>(&parameter))
            return parameter.Current() == 1 ? share : 0;
        if (parameter.Current() == parameter.Max())
            return share;
    }
    const int levels = parameter.Max() + 1;
    return levels > 0 ? share / levels * (parameter.Current() + 1) : 0;
}

} // namespace corvane::ui
