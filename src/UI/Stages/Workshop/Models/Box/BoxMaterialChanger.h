// Covers all three boxes in one of three materials in one of six colours.
#pragma once

#include "Engine/Scene3D/MeshObject.h"

namespace corvane::ui {

class BoxMaterialChanger {
public:
    /// Black, white, purple, orange, emerald, chrome.
    static constexpr int Colors = 6;
    /// Plastic, paper, leather.
    static constexpr int Finishes = 3;

    explicit BoxMaterialChanger(std::vector<ShapedObject*> boxes);

    /// `index` is `Colors` * finish + colour.
    void ChangeMaterial(int index);
    static void ChangeMaterialForBox(MeshObject& box, const Material& newMaterial);
    static Material MaterialAt(int index);

private:
    std::vector<ShapedObject*> boxes_;
};

} // namespace corvane::ui
