/*
 * Builds a base with a hinged lid for each body type up front, then shows a design by hiding all
 * but one of them and repainting them all. The constructor calls AddBody in type order, so an
 * index into `bodies` or `screens` is also the index into laptop::Bodies(). Apply serves both the
 * first state and UpdateModel, and changes only scale, visibility, materials, a blend weight and
 * the logos.
 */
#include "UI/Stages/Workshop/Models/Laptop/ModelLaptopProperties.h"

#include "Engine/Scene3D/Solids.h"
#include "Logic/Dynamic/Products/FamilyParameters.h"
#include "Logic/Dynamic/Products/FamilyProduct.h"
#include "UI/Stages/Workshop/Models/Laptop/LaptopMeshes.h"
#include "UI/Stages/Workshop/Models/Paintwork.h"

#include <algorithm>

namespace corvane::ui {

namespace {

const Staging LaptopStaging{{{0, 0.66f, 0}, {3.7f, 2.95f}, 19}, 24, -0.3f, {2.9f, 2.1f}};
constexpr int ScreenShape = 0;
constexpr float LidLean = 14;
constexpr float BadgeThickness = 0.008f;

} // namespace

ModelLaptopProperties::ModelLaptopProperties() : DeviceModel(LaptopStaging) {
    for (int type = 0; type < std::ssize(laptop::Bodies()); ++type)
        AddBody(type);
    Apply({});
}

// Both lambdas hold `style` by reference, so the entry in laptop::Bodies() has to last as long as
// they do.
void ModelLaptopProperties::AddBody(int type) {
    const laptop::Body& style = laptop::Bodies()[std::size_t(type)];
    const auto materials = trim::Materials(style.finish, style.wallpaper);
    auto& body = lapTops.Add<MeshObject>(
        std::to_string(type), [&style] { return laptop::Base(style); }, materials);
    const auto lid = [&style](const ShapedObject::Shapes& shapes) {
        return laptop::Lid(style, shapes[ScreenShape]);
    };
    auto& screen = body.Add<ShapedObject>("lid", std::vector<std::string>{"Screen"}, lid, materials);
    screen.SetLocalPosition({0, 0.012f, 0.06f - laptop::Depth / 2});
    screen.SetLocalRotation({-LidLean, 0, 0});
    // The lid's front is z = 0 and its back -lidThickness, so this logo sits one badge thickness
    // behind the back and turns by 180 degrees to face away from the screen.
    AddBadge(screen, {0.34f, {0, laptop::LidHeight / 2, -style.lidThickness - BadgeThickness}, {0, 180, 0}});
    // A turn of -90 degrees about x lays the logo flat on the deck, facing up.
    AddBadge(body, {0.19f, {0.72f, BadgeThickness, 0.41f}, {-90, 0, 0}});
    bodies.push_back(&body);
    screens.push_back(&screen);
}

/// The logo has the colour of the case, so it is set in a glazed disc that stands out from both.
void ModelLaptopProperties::AddBadge(Object3D& parent, const LogoPlace& place) {
    MeshObject& logo = AddLogo(parent, place);
    // A logo 0.34 wide gets a radius of 0.204, so its disc is 0.408 across.
    const auto disc = [radius = place.width * 0.6f] {
        return Cylinder(radius, BadgeThickness, 0.003f).Moved({0, 0, -BadgeThickness * 0.75f});
    };
    badges_.push_back(&logo.Add<MeshObject>("badge", disc, MeshObject::Materials{{Finish::Ceramic}}));
    logos.push_back(&logo);
}

void ModelLaptopProperties::UpdateModel(const logic::LaptopProduct& product) {
    Apply(product.properties);
}

void ModelLaptopProperties::Apply(const data::LaptopProperties<int>& properties, const Sprite& companyIcon) {
    const Vector3 scale(logic::LaptopParameters::DiagonalScale(properties.diagonal));
    lapTops.SetLocalScale(scale);
    shadow.SetLocalScale(scale);
    // With three bodies, a saved type of 7 shows type 2, and -1 shows type 0.
    lapTops.ShowOnlyChild(std::clamp(properties.bodyType, 0, lapTops.ChildCount() - 1));

    for (std::size_t type = 0; type < bodies.size(); ++type) {
        const Material paint = CaseMaterial(properties.caseColor, laptop::Bodies()[type].finish);
        bodies[type]->SetMaterial(trim::Painted, paint);
        screens[type]->SetMaterial(trim::Painted, paint);
        screens[type]->SetBlendShapeWeight(ScreenShape,
                                           logic::LaptopParameters::FrameWeight(properties.thickness));
    }
    const Color color = CaseColor(properties.caseColor);
    // An icon passed in wins over the company's own, and only a logotype of 1 shows the logos.
    for (MeshObject* logo : logos)
        ShowLogo(*logo, companyIcon.empty() ? CompanyLogo() : companyIcon, color, properties.logotype == 1);
    for (MeshObject* badge : badges_)
        badge->SetColor(0, InkOnCase(properties.caseColor));
}

} // namespace corvane::ui
