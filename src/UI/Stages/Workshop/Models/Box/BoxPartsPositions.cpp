/*
 * Holds a box of each style, shows one at a time and keeps the adapter on its left and the cable
 * on its right. `PlaceCharger` runs after each switch and is hooked to the `Changed` event of
 * every box, but it measures only the current one.
 */
#include "UI/Stages/Workshop/Models/Box/BoxPartsPositions.h"

#include <algorithm>

namespace corvane::ui {

using namespace BoxMeshes;

BoxPartsPositions::BoxPartsPositions()
    : adapter(AddHidden<VariantObject>("adapter", ChargerVariants, Adapter, ChargerMaterials())),
      cable(AddHidden<VariantObject>("cable", ChargerVariants, Cable, ChargerMaterials())) {
    for (int style = 0; style < Styles; ++style) {
        const auto build = [style](const ShapedObject::Shapes& shapes) { return Box(style, shapes); };
        boxRenderers.push_back(&box.Add<ShapedObject>(
            "box" + std::to_string(style), std::vector<std::string>{"Width", "Height", "Thickness"}, build,
            BoxMaterials(style)));
        boxRenderers.back()->Changed.Add(*this, &BoxPartsPositions::PlaceCharger);
    }
    // Has to follow the loop, because placing the charger reads the current box.
    SwitchBox1();
}

void BoxPartsPositions::SwitchBox(int index) {
    currentBoxIndex_ = std::clamp(index, 0, Styles - 1);
    box.ShowOnlyChild(currentBoxIndex_);
    PlaceCharger();
}

void BoxPartsPositions::PlaceCharger() {
    // Half the width of the box: a weight of 100 gives 0.43 + 0.13 = 0.56, which puts the adapter
    // at -0.85 and the cable at 0.89.
    const float side =
        SmallestHalfWidth + CurrentBox().BlendShapeWeight(BoxShape::Width) * BoxMeshes::MovementFactorX;
    adapter.SetLocalPosition({-side - 0.29f, 0, 0.2f});
    cable.SetLocalPosition({side + 0.33f, 0, 0.2f});
}

} // namespace corvane::ui
