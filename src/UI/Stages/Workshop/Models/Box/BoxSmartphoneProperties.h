// The live 3D retail box of a phone: one operation for each visible package parameter.
#pragma once

#include "UI/Stages/Workshop/Models/Box/BoxMaterialChanger.h"
#include "UI/Stages/Workshop/Models/Box/BoxPartsPositions.h"
#include "UI/Stages/Workshop/Models/DeviceModel.h"

namespace corvane::ui {

/// It starts as the lowest design. A level beyond its list gives the nearest one.
class BoxSmartphoneProperties : public DeviceModel {
public:
    BoxSmartphoneProperties();

    /// Level 0 shows none.
    void ChangeChargePsu(int value);
    void ChangeChargeWire(int value);
    void ChangeCaseWidth(int value);
    void ChangeCaseHeight(int value);
    void ChangeCaseThickness(int value);
    void ChangeStyleBox(int value, int width, int height, int thickness);
    /// With `valueColor` 0 the colour comes from `activeColors`, the ascending list of those that are on.
    void ChangeColorAndMaterial(int valueColor, int color, int material,
                                const std::vector<int>& activeColors);

    BoxPartsPositions& box = turntable.Add<BoxPartsPositions>("box");
    BoxMaterialChanger materials{box.boxRenderers};
};

} // namespace corvane::ui
