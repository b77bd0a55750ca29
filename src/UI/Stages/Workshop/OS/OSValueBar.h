// The power of the operating system being designed: the weighted sum of its features' levels.
#pragma once

#include "UI/Widgets/Parameter.h"
#include "UI/Widgets/ValueBar.h"

namespace corvane::ui {

class OSValueBar : public ValueBar {
public:
    /// The power of a full bar.
    static constexpr float MaxOSValue = 85;

    /// The feature adds `power` when its control stands at its `Max`.
    void AddFeature(DesignParameter& control, float power);
    void CheckProgressBar();

protected:
    void OnEnable() override { CheckProgressBar(); }

private:
    struct Feature {
        const DesignParameter* control;
        float power;
    };

    std::vector<Feature> features_;
};

} // namespace corvane::ui
