/*
 * Turns a television design into blend-shape weights, positions, visibility and paint for one body
 * and a list of stands. The constructor adds the parts and then calls Apply, which UpdateModel
 * also uses for a product's values. The offsets come from the same Height and Depth formulas that
 * shape the meshes, so the front stays in its plane and the stand stays under the lower edge at
 * any size.
 */
#include "UI/Stages/Workshop/Models/Television/ModelTelevisionProperties.h"

#include "Data/Balance/Balance.h"
#include "Logic/Dynamic/Products/FamilyProduct.h"
#include "UI/Stages/Workshop/Models/Levels.h"
#include "UI/Stages/Workshop/Models/Paintwork.h"
#include "UI/Stages/Workshop/Models/Television/TelevisionMeshes.h"

#include <algorithm>

namespace corvane::ui {

using namespace television;

namespace {

const Weights DiagonalWeights = Weights::Even(7, 0, 100);
// Level 0 is the thickest: the weights give depths of 0.2, 0.121 and 0.042. Below a weight of
// about 17, Depth would turn negative.
const Weights ThicknessWeights{100, 67, 34};

/// The screen stays in z = 0 as the body thickens, and the stand under its lower edge as it grows.
const Vector3 BodyInitialPosition{0, 0, -Depth(0) / 2};
// At full weight the body's centre lies at z = 0.02 - 0.12 = -0.1, half the depth of 0.2 behind
// the screen plane.
const Vector3 ThicknessFrontCompensation{0, 0, (Depth(0) - Depth(1)) / 2};
const Vector3 StandInitialPosition{0, -Height(0) / 2, 0};
const Vector3 DiagonalMovement{0, (Height(0) - Height(1)) / 2, 0};

// Reads StandInitialPosition, so it must stay below it: constants in one file are initialised in
// order.
const Staging TelevisionStaging{
    {{0, -0.13f, 0}, {3.3f, 2.35f}, 9}, 24, StandInitialPosition.y - StandHeight - 0.05f, {2.9f, 1.1f}};

ShapedObject& AddBody(Object3D& parent) {
    using Model = ModelTelevisionProperties;
    const auto build = [](const ShapedObject::Shapes& shapes) {
        return Body(shapes[Model::DiagonalBlendShapeIndex], shapes[Model::ThicknessBlendShapeIndex]);
    };
    return parent.Add<ShapedObject>("body", std::vector<std::string>{"Diagonal", "Thickness"}, build,
                                    trim::Materials(Finish::Plastic, "models/television.svg"));
}

} // namespace

ModelTelevisionProperties::ModelTelevisionProperties()
    : DeviceModel(TelevisionStaging), body(AddBody(turntable)) {
    // The stands must be in the list before Apply runs, as it places, shows and paints them.
    for (int index = 0; index < StandCount; ++index)
        stands.push_back(&turntable.Add<MeshObject>(
            "stand" + std::to_string(index), [index] { return Stand(index); },
            trim::Materials(Finish::Metal)));
    rotateShadow_.FollowHeight(body, DiagonalBlendShapeIndex, DiagonalMovement.y / 100);
    Apply({}, {});
}

void ModelTelevisionProperties::UpdateModel(const logic::TelevisionProduct& product) {
    Apply(product.properties, product.colors);
}

void ModelTelevisionProperties::Apply(const data::TelevisionProperties<int>& properties,
                                      const logic::TelevisionColors& colors) {
    const float thickness = ThicknessWeights[properties.thickness];
    const float diagonal = DiagonalWeights[properties.diagonal];
    const auto paints = PaintsOf(data::Family::Television);
    body.SetBlendShapeWeight(DiagonalBlendShapeIndex, diagonal);
    body.SetBlendShapeWeight(ThicknessBlendShapeIndex, thickness);
    body.SetLocalPosition(BodyInitialPosition + ThicknessFrontCompensation * (thickness / 100));
    PaintParts(body, colors, paints);

    // Type 0 becomes -1, which matches no stand; type 3 and anything above become 2, the last one.
    const int shown = std::clamp(properties.standType, 0, StandCount) - 1;
    for (int index = 0; MeshObject * support : stands) {
        support->SetLocalPosition(StandInitialPosition + DiagonalMovement * (diagonal / 100));
        support->SetActive(index++ == shown);
        PaintParts(*support, colors, paints);
    }
}

} // namespace corvane::ui
