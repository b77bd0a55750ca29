/*
 * Turns the levels of a package design into changes of the 3D box: charger parts are shown or
 * hidden, sizes become blend shape weights, and finish and colour become one material index. The
 * size methods act on whichever box is current, so ChangeStyleBox switches first and then applies
 * all three sizes to the new box.
 */
#include "UI/Stages/Workshop/Models/Box/BoxSmartphoneProperties.h"

#include "UI/Stages/Workshop/Models/Levels.h"

#include <algorithm>

namespace corvane::ui {

namespace {

const Staging BoxStaging{{{0, 0.88f, 0}, {2.4f, 2.45f}, 12}, 26, -0.06f, {2.5f, 1.3f}};
const Weights Sizes = Weights::Even(7, 0, 100);

void ShowChargerPart(VariantObject& part, int level) {
    // Variants count from 0 but levels from 1, so level 3 shows variant 2.
    level > 0 ? part.Show(level - 1) : part.SetActive(false);
}

} // namespace

BoxSmartphoneProperties::BoxSmartphoneProperties() : DeviceModel(BoxStaging) {}

void BoxSmartphoneProperties::ChangeChargePsu(int value) {
    ShowChargerPart(box.adapter, value);
}

void BoxSmartphoneProperties::ChangeChargeWire(int value) {
    ShowChargerPart(box.cable, value);
}

void BoxSmartphoneProperties::ChangeCaseWidth(int value) {
    box.CurrentBox().SetBlendShapeWeight(BoxShape::Width, Sizes[value]);
}

void BoxSmartphoneProperties::ChangeCaseHeight(int value) {
    box.CurrentBox().SetBlendShapeWeight(BoxShape::Height, Sizes[value]);
}

void BoxSmartphoneProperties::ChangeCaseThickness(int value) {
    box.CurrentBox().SetBlendShapeWeight(BoxShape::Thickness, Sizes[value]);
}

void BoxSmartphoneProperties::ChangeStyleBox(int value, int width, int height, int thickness) {
    box.SwitchBox(value);
    ChangeCaseWidth(width);
    ChangeCaseHeight(height);
    ChangeCaseThickness(thickness);
}

void BoxSmartphoneProperties::ChangeColorAndMaterial(int valueColor, int color, int material,
                                                     const std::vector<int>& activeColors) {
    if (material < 0 || material >= BoxMaterialChanger::Finishes)
        return;
    const int shown = valueColor != 0 ? color : FallbackColor(color, activeColors);
    // The finish picks a run of `Colors` materials and the colour a place within it. The clamp
    // keeps a stray colour out of the next finish's run.
    materials.ChangeMaterial(BoxMaterialChanger::Colors * material +
                             std::clamp(shown, 0, BoxMaterialChanger::Colors - 1));
}

} // namespace corvane::ui
