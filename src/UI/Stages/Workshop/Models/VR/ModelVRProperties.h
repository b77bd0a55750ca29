// The live 3D headset, which follows a design's form factor, colour and logo.
#pragma once

#include "Engine/Sprite.h"
#include "UI/Stages/Workshop/Models/DeviceModel.h"

namespace corvane::data {
template <class T>
struct VRProperties;
}
namespace corvane::logic {
class VRProduct;
}

namespace corvane::ui {

/// It starts as the lowest design. A level beyond a list gives the nearest entry.
class ModelVRProperties : public DeviceModel {
public:
    ModelVRProperties();

    void UpdateModel(const logic::VRProduct& product);
    /// Without an icon the logo is the current company's.
    void Apply(const data::VRProperties<int>& properties, const Sprite& companyIcon = {});

    /// One of each for every form factor.
    std::vector<MeshObject*> bodies;
    std::vector<MeshObject*> logos;
};

} // namespace corvane::ui
