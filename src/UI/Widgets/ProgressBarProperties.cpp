/*
 * Turns the levels of a group of controls into one percentage. Each change event of a control, and
 * each showing of the bar, adds up the contributions anew.
 */
#include "UI/Widgets/ProgressBarProperties.h"

#include "Engine/Numbers.h"
#include "UI/Widgets/TextParameter.h"
#include "UI/Widgets/ToggleParameter.h"

#include <algorithm>

namespace corvane::ui {

ProgressBarProperties::ProgressBarProperties(std::vector<DesignParameter*> parameters)
    : parameters_(std::move(parameters)) {
    for (DesignParameter* parameter : parameters_)
        parameter->ValueChangedActionEvent.Add(*this, &ProgressBarProperties::CheckProgressBar);
}

namespace {

bool IsCheckbox(const DesignParameter& parameter) {
    return dynamic_cast<const ToggleParameter*>(&parameter);
}

/// A list's `Max` is its number of levels, so its highest level is one below it.
bool AtMaximum(const DesignParameter& parameter) {
    // A check box counts as full at 1, whatever its Max says.
    if (IsCheckbox(parameter))
        return parameter.Current() == 1;
    if (dynamic_cast<const TextParameter*>(&parameter))
        return parameter.Max() > 0 && parameter.Current() == parameter.Max() - 1;
    return parameter.Current() == parameter.Max();
}

} // namespace

void ProgressBarProperties::SetNormalizedValue(float value) {
    SetImmediate(Clamp01(value) * 100);
}

void ProgressBarProperties::CheckProgressBar() {
    // all_of is true for an empty group, so without this exit showing the bar would replace the
    // owner's value with 100.
    if (parameters_.empty())
        return;
    // Whole shares of 100 leave a remainder, and a group that is complete should look it.
    if (std::ranges::all_of(parameters_,
                            [](const DesignParameter* parameter) { return AtMaximum(*parameter); }))
        return SetPercent(float(MaxValue));
    int sum = 0;
    for (const DesignParameter* parameter : parameters_)
        sum += Contribution(*parameter);
    SetPercent(float(std::min(sum, MaxValue)));
}

int ProgressBarProperties::Contribution(const DesignParameter& parameter) const {
    const int share = MaxValue / int(parameters_.size());
    if (parameters_.size() > 1) {
        if (AtMaximum(parameter))
            return share;
        if (IsCheckbox(parameter))
            return 0;
    }
    // Four controls have a share of 25 each. An option group with a Max of 4 has 5 levels worth 25
    // / 5 = 5, so level 2 gives 5 * 3 = 15. The division rounds down before the multiplication,
    // and a Max below 0 leaves no levels and adds nothing.
    const int levels = parameter.Max() + 1;
    return levels > 0 ? share / levels * (parameter.Current() + 1) : 0;
}

} // namespace corvane::ui
