// The pages on which the company's own system is designed: its apps, its features and the order.
#pragma once

#include "Data/Properties/OpSystemProperties.h"
#include "UI/Stages/Workshop/OS/OSValueBar.h"
#include "UI/Stages/Workshop/Pages/CreationStage.h"

namespace corvane::ui {

/// Its controls are those of the phone's OS page, which stays open beneath it.
class OSCreation : public CreationStage {
public:
    using Features = data::OpSystemProperties<DesignParameter*>;

    explicit OSCreation(const Features& features);

    void Init() override;
    /// The start gate. A system has no markup and no copies.
    void UpdateProduction(float productionCost);

    const Features& propertiesOpParameters;
    OSValueBar& power = Add<OSValueBar>("power");

    Event<float> UpdateProductionActionEvent;

protected:
    /// While the page is shown, the phone's prototype is priced as an operating system.
    void OnEnable() override { PriceAsSystem(true); }
    void OnDisable() override { PriceAsSystem(false); }

private:
    void PriceAsSystem(bool isSystem);
};

} // namespace corvane::ui
