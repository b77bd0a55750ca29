// The three styles of box, with the adapter and the cable, which step aside as the box gets wider.
#pragma once

#include "UI/Stages/Workshop/Models/Box/BoxMeshes.h"

namespace corvane::ui {

class BoxPartsPositions : public Object3D {
public:
    BoxPartsPositions();

    /// Shows that box alone; the nearest one for an index outside the list.
    void SwitchBox(int index);
    void SwitchBox1() { SwitchBox(0); }
    void SwitchBox2() { SwitchBox(1); }
    void SwitchBox3() { SwitchBox(2); }
    ShapedObject& CurrentBox() const { return *boxRenderers[currentBoxIndex_]; }

    Object3D& box = Add<Object3D>("box");
    std::vector<ShapedObject*> boxRenderers;
    VariantObject& adapter;
    VariantObject& cable;

private:
    void PlaceCharger();

    int currentBoxIndex_ = 0;
};

} // namespace corvane::ui
