// Paints a phone in one of six finishes and nine colours, with a frame, strokes and prints to match.
#pragma once

#include "UI/Stages/Workshop/Models/Phone/PhonePartsPositions.h"

namespace corvane::ui {

class MaterialAndColorSwitcher {
public:
    explicit MaterialAndColorSwitcher(PhonePartsPositions& phone);

    /// Plastic, metal, glass, ceramic, carbon fibre, titanium.
    void SwitchMaterialType(int typeIndex);
    /// Black, white, blue, red, yellow, purple, silver, gold, emerald.
    void SwitchMaterial(int index);
    void UpdateMaterial();

    int CurrentMaterialIndex() const { return currentMaterialIndex_; }

private:
    void PaintDecoration(bool lightCase);

    PhonePartsPositions& phone_;
    int currentMaterialTypeIndex_ = 0;
    int currentMaterialIndex_ = 0;
};

} // namespace corvane::ui
