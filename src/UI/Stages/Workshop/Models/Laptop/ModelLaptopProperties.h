// The live 3D laptop, which follows a design's body, diagonal, bezel, colour and logo.
#pragma once

#include "Engine/Sprite.h"
#include "UI/Stages/Workshop/Models/DeviceModel.h"

namespace corvane::data {
template <class T>
struct LaptopProperties;
}
namespace corvane::logic {
class LaptopProduct;
}

namespace corvane::ui {

struct LogoPlace;

/// It starts as the lowest design. A level beyond a list gives the nearest entry.
class ModelLaptopProperties : public DeviceModel {
public:
    ModelLaptopProperties();

    void UpdateModel(const logic::LaptopProduct& product);
    /// Without an icon the logo is the current company's.
    void Apply(const data::LaptopProperties<int>& properties, const Sprite& companyIcon = {});

    /// Grows with the diagonal.
    Object3D& lapTops = turntable.Add<Object3D>("lapTops");
    /// One of each for every body type.
    std::vector<MeshObject*> bodies;
    std::vector<ShapedObject*> screens;
    /// On every lid and every palm rest.
    std::vector<MeshObject*> logos;

private:
    void AddBody(int type);
    void AddBadge(Object3D& parent, const LogoPlace& place);

    std::vector<MeshObject*> badges_;
};

} // namespace corvane::ui
