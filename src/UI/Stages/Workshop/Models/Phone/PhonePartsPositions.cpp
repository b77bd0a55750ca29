/*
 * Assembles the phone from its parts and keeps them in place while the body changes shape. `Place`
 * adds a part and records where it rests on the smallest body and how far it moves at full width,
 * height and thickness. The body's blend shape weights are the single source: when they change,
 * `FollowBody` moves the recorded parts and passes the weights on to the strokes and the display.
 * The rear and front cameras hang under mounts, with one object for each style and a variant for
 * each set of lenses.
 */
#include "UI/Stages/Workshop/Models/Phone/PhonePartsPositions.h"

#include "Engine/Scene3D/Solids.h"
#include "UI/Stages/Workshop/Models/Phone/PhoneMeshes.h"

#include <algorithm>

namespace corvane::ui {

namespace {

using namespace PhoneMeshes;
using Names = std::vector<std::string>;

// The rest positions below are measured on this shape; growth is added by the movements.
constexpr PhoneShape Smallest;
constexpr float Side = Smallest.HalfWidth();
constexpr float Top = Smallest.Top();
constexpr float Bottom = Smallest.Bottom();
constexpr float Face = Smallest.HalfDepth();
constexpr float Out = MovementFactorX;
constexpr float Up = MovementFactorYTop;
// Negative, because the lower edge moves down as the body grows taller.
constexpr float Down = -MovementFactorYBottom;
constexpr float Forth = MovementFactorZ;

const Material BlackGlass{Finish::Ceramic, Color::Rgb(8, 8, 12)};

/// In the order of `PhoneSlot`. The case and the frame are painted later.
MeshObject::Materials PartMaterials() {
    // The two empty entries are the case and the frame.
    return {{},
            {},
            BlackGlass,
            {Finish::Lens, Color::Rgb(70, 90, 220)},
            {Finish::Ceramic, Color::Rgb(255, 246, 222)},
            {Finish::Grille, Color::Rgb(70, 72, 80)},
            {Finish::Chrome, Color::Rgb(190, 194, 204)},
            {Finish::Print, {0, 0, 0.03f, 0.13f}}};
}

// The black glass keeps the index it has in `PartMaterials`, so `PhoneSlot::Black` means the same
// in both lists.
MeshObject::Materials DisplayMaterials() {
    return {{}, {Finish::Screen, {}, "models/wallpaper.svg"}, BlackGlass};
}

// The same order as the start of `BodyShapes`, because `FollowBody` uses one index for the body
// and the strokes. Height is left out: it moves a stroke without changing its form.
Names StrokeShapes() {
    return {"Corner", "Rounded", "Thickness", "Width"};
}

Names BodyShapes() {
    return {"Corner", "Rounded", "Thickness", "Width", "Height"};
}

// The order has to match the `DisplayShape` indices. The last four repeat the body's own shapes,
// so that the glass can follow the body.
Names DisplayShapes() {
    return {"Corner",      "Rounded",     "BasicWidth",   "BasicHeight", "AddedWidth",
            "AddedHeight", "PhoneCorner", "PhoneRounded", "PhoneWidth",  "PhoneHeight"};
}

Mesh LowerStroke(const ShapedObject::Shapes& body) {
    // Mirrored, so that the band narrows towards the bottom corners instead of the top ones.
    return Stroke(body).Scaled({1, -1, 1});
}

} // namespace

template <class T, class... Args>
T& PhonePartsPositions::Place(std::string name, Vector3 rest, Vector3 movement, Args&&... args) {
    // This runs while the constructor is still initialising members, so `placements_` has to be
    // declared before the parts that are placed.
    T& part = Add<T>(std::move(name), std::forward<Args>(args)...);
    placements_.push_back({&part, rest, movement});
    return part;
}

// Members are initialised in the order of their declaration, whatever the order of this list.
PhonePartsPositions::PhonePartsPositions()
    : phoneRenderer(Add<ShapedObject>("body", BodyShapes(), Body, PartMaterials())),
      display(Place<ShapedObject>("display", {0, 0, Face}, {0, 0, Forth}, DisplayShapes(), Display,
                                  DisplayMaterials())),
      line(Place<ShapedObject>("line", {0, Top - StrokeInset, 0}, {0, Up, 0}, StrokeShapes(), Stroke,
                               MeshObject::Materials(1))),
      line2(Place<ShapedObject>("line2", {0, Bottom + StrokeInset, 0}, {0, Down, 0}, StrokeShapes(),
                                LowerStroke, MeshObject::Materials(1))),
      cameraPedestal(Place<ShapedObject>("pedestal", {0, Top, -Face}, {0, Up, -Forth},
                                         Names{"Corner", "Width"}, Pedestal, PartMaterials())),
      centralButton(Place<VariantObject>("centralButton", {0, Bottom + 0.08f, Face}, {0, Down, Forth},
                                         CenterButtons, CenterButton, PartMaterials())),
      speaker(Place<VariantObject>("speaker", {0, Top - 0.052f, Face}, {0, Up, Forth}, Speakers, Speaker,
                                   PartMaterials())),
      blockButton(Place<VariantObject>("blockButton", {Side, 0.32f, 0}, {Out, 0, 0}, LockButtons, LockButton,
                                       PartMaterials())),
      volumeButtons(Place<VariantObject>("volumeButtons", {-Side, 0.32f, 0}, {-Out, 0, 0}, VolumeButtons,
                                         VolumeButton, PartMaterials())),
      primaryCamera(Place<Object3D>("primaryCamera", {0, Top - 0.2f, -Face}, {Out, Up, -Forth})),
      frontalCamera(Place<Object3D>("frontalCamera", {0, Top - 0.098f, Face}, {0, Up, Forth})),
      logos{&PlacePrint("logoPosition1", {0.27f, 0.27f}, -0.02f, 0),
            &PlacePrint("logoPosition2", {0.23f, 0.23f}, Bottom + 0.48f, Down),
            &PlacePrint("logoPosition3", {0.16f, 0.16f}, Bottom + 0.29f, Down)},
      marking(PlacePrint("marking", {0.34f, 0.085f}, Bottom + 0.135f, Down)) {
    marking.SetPicture(0, "models/marking.svg");
    AddCameraStyles();
    // Later changes of the body arrive through this event. The direct call after it sets the first
    // positions, as `Place` records them without applying them.
    phoneRenderer.Changed.Add(*this, &PhonePartsPositions::FollowBody);
    FollowBody();
}

MeshObject& PhonePartsPositions::PlacePrint(std::string name, Vector2 size, float height, float movementY) {
    // The size is captured by value, so the builder does not depend on this call's arguments. The
    // quad is turned to face the back and rests 0.001 off it, or the two surfaces would coincide.
    const auto build = [size] { return Quad(size.x, size.y).Rotated(180, AxisY); };
    return Place<MeshObject>(std::move(name), {0, height, -Face - 0.001f}, {0, movementY, -Forth}, build,
                             MeshObject::Materials{{Finish::Foil}});
}

void PhonePartsPositions::AddCameraStyles() {
    const auto styleName = [](int style) { return std::string("style") + char('A' + style); };
    for (int style = 0; style < PrimaryStyles; ++style) {
        const auto build = [style](int variant) {
            // Variant 7 is 7 / 4 + 1 = 2 lenses with both the flash and the telephoto, as its two
            // lowest bits are set.
            return PrimaryCamera(style, PrimaryCameraKit::Of(variant));
        };
        // Added in style order, so the index in the list is the style number.
        primaryStyles.push_back(&primaryMount.Add<VariantObject>(styleName(style), PrimaryCameraKit::Variants,
                                                                 build, PartMaterials()));
    }
    for (int style = 0; style < FrontStyles; ++style) {
        // Levels start at 0, lenses at 1.
        const auto build = [style](int level) { return FrontCamera(style, level + 1); };
        frontStyles.push_back(
            &frontMount.Add<VariantObject>(styleName(style), FrontCounts, build, PartMaterials()));
    }
}

void PhonePartsPositions::SetPrimaryCameraSide(float side) {
    // A side of 1 makes the camera follow the +x edge as the body widens, -1 the other edge, and 0
    // keeps it in the middle. The result of the search is used unchecked, which relies on the
    // constructor having placed `primaryCamera`.
    std::ranges::find(placements_, &primaryCamera, &Placement::part)->movement.x = side * Out;
    FollowBody();
}

void PhonePartsPositions::FollowBody() {
    using namespace BodyShape;
    const auto weight = [this](int shape) { return phoneRenderer.BlendShapeWeight(shape); };
    // The product goes axis by axis. At a height weight of 0.5 the speaker rises by half of `Up`
    // and the centre button sinks by half of `MovementFactorYBottom`, while a movement of 0 leaves
    // that axis at rest.
    for (const auto& [part, rest, movement] : placements_)
        part->SetLocalPosition(rest + movement * Vector3(weight(Width), weight(Height), weight(Thickness)));
    for (const int shape : {Corner, Rounded, Thickness, Width}) {
        line.SetBlendShapeWeight(shape, weight(shape));
        line2.SetBlendShapeWeight(shape, weight(shape));
    }
    // The body's rounding goes to two shapes of the display, its own and the copy of the body's.
    // The display's other own shapes are not touched here.
    display.SetBlendShapeWeight(DisplayShape::Rounded, weight(Rounded));
    display.SetBlendShapeWeight(DisplayShape::PhoneCorner, weight(Corner));
    display.SetBlendShapeWeight(DisplayShape::PhoneRounded, weight(Rounded));
    display.SetBlendShapeWeight(DisplayShape::PhoneWidth, weight(Width));
    display.SetBlendShapeWeight(DisplayShape::PhoneHeight, weight(Height));
}

} // namespace corvane::ui
