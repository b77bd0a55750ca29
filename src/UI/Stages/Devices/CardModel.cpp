/*
 * Gives a card a 3D model of a product and replaces it only when the product's look changes.
 * UpdateModel boils the look down to a hash and, if that differs from the present key, sets a
 * builder that creates the model, applies the product and then fits the view around what is drawn.
 * The fitting works on sampled points, flattened to the plane that the camera sees.
 */
#include "UI/Stages/Devices/CardModel.h"

#include "Engine/Scene3D/Curves.h"
#include "Engine/Scene3D/DrawList.h"
#include "Logic/Dynamic/Products/FamilyProduct.h"
#include "Logic/Dynamic/Products/SmartphoneProduct.h"
#include "UI/Stages/Workshop/Models/ModelOf.h"
#include "UI/Stages/Workshop/Models/Paintwork.h"
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"

#include <typeinfo>

namespace corvane::ui {

using namespace logic;

template <>
struct ModelClass<SmartphoneProduct> : std::type_identity<ModelSmartphoneProperties> {};

namespace {

template <class Record>
std::string_view BytesOf(const Record& record) {
    // Equal records must have equal bytes. This refuses types with padding or floating-point
    // members, where that does not hold.
    static_assert(std::has_unique_object_representations_v<Record>);
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

template <class Product>
std::size_t LookKey(const Product& product) {
    // The type name keeps products of different classes apart even when their bytes match. Such
    // names differ between compilers, so the hash is of use only within the running program.
    std::string look = typeid(Product).name() + CompanyLogo();
    look += BytesOf(product.properties);
    if constexpr (requires { product.colors; })
        look += BytesOf(product.colors);
    return std::hash<std::string>()(look);
}

/// A sample of the corners of all that is drawn but the shadow.
Path SamplePoints(const DeviceModel& model) {
    constexpr std::size_t Stride = 7;
    Path points;
    for (const Drawn& drawn : DrawList(model, Drawing::Still)) {
        const auto& triangles = drawn.mesh->triangles[std::size_t(drawn.slot)];
        // Takes the first corner of every seventh triangle: 20 triangles give those at 0, 7 and
        // 14. For the shadow the condition fails at once.
        for (std::size_t index = 0; drawn.object != &model.shadow && index < triangles.size();
             index += Stride)
            points.emplace_back(drawn.transform *
                                glm::vec4(drawn.mesh->vertices[triangles[index][0]].position, 1));
    }
    return points;
}

/// A workshop's view leaves room for the largest design to turn. A card has none to spare.
void FrameTightly(DeviceModel& model) {
    constexpr float Margin = 1.16f;
    // About how much larger a thing looks for each unit that it is nearer to the camera.
    constexpr float Perspective = 0.12f;
    Framing framing = model.GetFraming();
    const Vector2 tilt = OnCircle(framing.pitch);
    // up and towardCamera are at right angles whatever the tilt. With a tilt of (1, 0) they are
    // the y and z axes.
    const Vector3 up{0, tilt.x, -tilt.y};
    const Vector3 towardCamera{0, tilt.y, tilt.x};
    Mesh seen;
    for (const Vector3 point : SamplePoints(model)) {
        const Vector3 offset = point - framing.centre;
        // A point 0.5 nearer to the camera than the centre counts as 1.06 times as far from the
        // middle of the view.
        const float nearness = 1 + Perspective * glm::dot(offset, towardCamera);
        seen.vertices.push_back({Vector3(offset.x, glm::dot(offset, up), 0) * nearness});
    }
    const Bounds bounds = seen.GetBounds();
    // The bounds are measured from the old centre along x and up, so their middle is added along
    // the same two axes.
    framing.centre += AxisX * bounds.Centre().x + up * bounds.Centre().y;
    framing.size = Vector2{bounds.Size().x, bounds.Size().y} * Margin;
    model.SetFraming(framing);
}

} // namespace

template <class Product>
void CardModel::UpdateModel(const Product& product) {
    const std::size_t key = LookKey(product);
    if (key == Key())
        return;
    // The product is captured by value, so the builder does not depend on the caller's object.
    SetBuilder(key, [product] {
        auto model = std::make_unique<ModelOf<Product>>();
        model->UpdateModel(product);
        // Comes after the update, because it measures the model as it is drawn.
        FrameTightly(*model);
        return model;
    });
}

// The template's body is in this file alone, so each product type used elsewhere needs its line
// here to link.
template void CardModel::UpdateModel(const SmartphoneProduct&);
template void CardModel::UpdateModel(const HeadphonesProduct&);
template void CardModel::UpdateModel(const SmartWatchProduct&);
template void CardModel::UpdateModel(const TelevisionProduct&);
template void CardModel::UpdateModel(const LaptopProduct&);
template void CardModel::UpdateModel(const VRProduct&);

} // namespace corvane::ui
