// The live 3D television, which follows a design's diagonal, thickness, stand and colours.
#pragma once

#include "Logic/Dynamic/Products/PartColors.h"
#include "UI/Stages/Workshop/Models/DeviceModel.h"

namespace corvane::logic {
class TelevisionProduct;
}

namespace corvane::ui {

/// It starts as the lowest design. A level beyond a list gives the nearest entry.
class ModelTelevisionProperties : public DeviceModel {
public:
    static constexpr int DiagonalBlendShapeIndex = 0;
    static constexpr int ThicknessBlendShapeIndex = 1;

    ModelTelevisionProperties();

    void UpdateModel(const logic::TelevisionProduct& product);
    void Apply(const data::TelevisionProperties<int>& properties, const logic::TelevisionColors& colors);

    ShapedObject& body;
    /// Stand type 0 hangs on the wall; type k has stand k - 1.
    std::vector<MeshObject*> stands;
};

} // namespace corvane::ui
