/*
 * Covers the boxes with a material chosen by a single index. `ChangeMaterial` checks the index,
 * `MaterialAt` splits it into finish and colour, and each box takes the result in slot 0. The
 * constructor applies index 0, so the boxes have a cover from the start.
 */
#include "UI/Stages/Workshop/Models/Box/BoxMaterialChanger.h"

#include "Engine/Log.h"

namespace corvane::ui {

BoxMaterialChanger::BoxMaterialChanger(std::vector<ShapedObject*> boxes) : boxes_(std::move(boxes)) {
    ChangeMaterial(0);
}

void BoxMaterialChanger::ChangeMaterial(int index) {
    // Valid indices run from 0 to 17; any other is logged and leaves the boxes as they were.
    if (index < 0 || index >= Colors * Finishes)
        return Log::Error("There is no box material " + std::to_string(index));
    for (ShapedObject* box : boxes_)
        ChangeMaterialForBox(*box, MaterialAt(index));
}

void BoxMaterialChanger::ChangeMaterialForBox(MeshObject& box, const Material& newMaterial) {
    box.SetMaterial(0, newMaterial);
}

Material BoxMaterialChanger::MaterialAt(int index) {
    constexpr Color Paints[Colors] = {Color::Rgb(48, 49, 56),   Color::Rgb(242, 241, 236),
                                      Color::Rgb(122, 70, 200), Color::Rgb(240, 122, 36),
                                      Color::Rgb(14, 142, 106), Color::Rgb(200, 206, 216)};
    constexpr Finish Plain[Finishes] = {Finish::Ceramic, Finish::Paper, Finish::Leather};
    // Chrome is a coating: a mirror on plastic, foil on paper and a dull sheen on leather.
    constexpr Finish Chromed[Finishes] = {Finish::Chrome, Finish::Metal, Finish::Titanium};
    // Index 14 gives colour 2 and finish 2, purple leather. Index 11 gives colour 5, the chrome
    // one, and finish 1, so it takes `Finish::Metal`.
    const int color = index % Colors;
    const auto& finishes = color == Colors - 1 ? Chromed : Plain;
    return {finishes[index / Colors], Paints[color]};
}

} // namespace corvane::ui
