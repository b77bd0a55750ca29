// A banded bar that shows how far a group of controls is turned up, or else a value that its owner sets.
#pragma once

#include "UI/Widgets/Parameter.h"
#include "UI/Widgets/ValueBar.h"

namespace corvane::ui {

class ProgressBarProperties : public ValueBar {
public:
    static constexpr int MaxValue = 100;

    /// Without a group the bar is driven by `SetNormalizedValue`.
    explicit ProgressBarProperties(std::vector<DesignParameter*> parameters = {});

    float NormalizedValue() const { return Percent() / 100; }
    /// From 0 to 1, shown at once.
    void SetNormalizedValue(float value);
    void CheckProgressBar();

protected:
    void OnEnable() override { CheckProgressBar(); }

private:
    int Contribution(const DesignParameter& parameter) const;

    std::vector<DesignParameter*> parameters_;
};

} // namespace corvane::ui
