/*
 * Builds a watch from swept, turned and block-shaped solids, puts it on the turntable and paints
 * it in a product's colours. The parts are modelled around the case's centre, with the dial
 * towards +z, and are joined and shifted as one in Watch. Each part carries a material slot, and
 * those slots link the mesh to WatchMaterials. The mesh does not depend on the product:
 * UpdateModel changes only the paint.
 */
#include "UI/Stages/Workshop/Models/SmartWatch/ModelSmartWatchProperties.h"

#include "Data/Balance/Balance.h"
#include "Engine/Scene3D/Solids.h"
#include "Logic/Dynamic/Products/FamilyProduct.h"
#include "UI/Stages/Workshop/Models/Paintwork.h"

namespace corvane::ui {

using namespace trim;

namespace {

const Staging WatchStaging{{{0, -0.07f, 0}, {2.2f, 2.6f}, 9}, 30, -1.17f, {1.5f, 2}};

// Runs on from the `Painted` slot. Meshes and materials both use these numbers, so they must
// agree.
enum PartSlot { Strap = Painted, Case, Buttons, Connectors, SideProtection };

constexpr float Radius = 0.6f;
constexpr float StrapWidth = 0.56f;

Mesh WatchCase() {
    // Pairs of radius and z, from the middle of the back round the rim to the middle of the dial.
    // The dial's floor at 0.13 lies 0.02 below the top of the rim.
    const Mesh body = Lathe({{0, -0.17f},
                             {0.4f, -0.17f},
                             {0.5f, -0.15f},
                             {0.57f, -0.1f},
                             {Radius, -0.04f},
                             {Radius, 0.07f},
                             {0.595f, 0.1f},
                             {0.57f, 0.135f},
                             {0.545f, 0.15f},
                             {0.525f, 0.15f},
                             {0.515f, 0.13f},
                             {0, 0.13f}},
                            72);
    // The turn of 42 degrees lays each block on the slope between the rim's side and its top.
    const Mesh knurling =
        Wheel(Block({0.03f, 0.016f, 0.012f}, 0, Gloss).Rotated(42, AxisY).Moved({0.574f, 0, 0.126f}), 12);
    const Mesh sensor = Disc(0.3f, 0.04f, Gloss) + Wheel(Disc(0.035f, 0.05f, Led, {0.14f, 0, 0}), 4) +
                        Disc(0.06f, 0.05f, Chrome);
    // The display at 0.143 lies above the dial's floor and below the rim's top at 0.15, so it is
    // neither buried nor proud of the case.
    return body.InSlot(Case) + knurling + sensor.Moved({0, 0, -0.175f}) +
           Disc(0.52f, 0.02f, Gloss, {0, 0, 0.13f}) +
           Plate(Circle(0.485f, 72)).Moved({0, 0, 0.143f}).InSlot(Display);
}

/// Stands a mesh that faces +z on the case's rim; 0 degrees is at three o'clock.
Mesh OnRim(const Mesh& mesh, float degrees) {
    // The order matters: the mesh is turned to face outwards, moved out to the rim, and only then
    // carried round. At 27 degrees it ends up near x 0.53, y 0.27.
    return mesh.Rotated(90, AxisY).Moved({Radius, 0, 0}).Rotated(degrees, AxisZ);
}

Mesh WatchButtons() {
    const Mesh crown = Disc(0.095f, 0.17f, Buttons, {0, 0, 0.07f}) +
                       Wheel(Block({0.02f, 0.016f, 0.08f}, 0, Buttons, {0.095f, 0, 0.1f}), 18);
    const Mesh pusher = Block({0.1f, 0.17f, 0.19f}, 0.045f, Buttons);
    return OnRim(crown, 0) + OnRim(pusher, 27) + OnRim(pusher, -27);
}

/// A bumper along each side, which the buttons stand through.
Mesh SideGuards() {
    // Reaches 48 degrees to either side of three o'clock, well past the pushers at 27.
    const Path flank = Arc({Radius, Radius}, -48, 48, 48);
    const Mesh guard = Sweep(RoundedRectangle(0.11f, 0.2f, 0.05f, 4), flank, {.taper = RoundEnds});
    return guard.Moved({0, 0, -0.005f}).Paired().InSlot(SideProtection);
}

Mesh AboveAndBelow(const Mesh& mesh) {
    return mesh + mesh.Scaled({1, -1, 1});
}

/// The lugs, and the bar between them that the strap hangs from.
Mesh Lugs() {
    // One horn at the upper right. Pairing and mirroring it below make the four lugs.
    const Path horn = Spline({{0.32f, 0.42f, 0}, {0.32f, 0.6f, -0.01f}, {0.32f, 0.76f, -0.1f}});
    const Mesh lug = Sweep(RoundedRectangle(0.15f, 0.08f, 0.03f, 3), horn, {.up = AxisX}) +
                     Disc(0.075f, 0.08f, 0).Rotated(90, AxisY).Moved(horn.back());
    return AboveAndBelow(lug.Paired() + Block({0.62f, 0.17f, 0.15f}, 0.02f, 0, {0, 0.585f, -0.02f}))
        .InSlot(Connectors);
}

Mesh WatchStrap() {
    // Half of the loop, from the bar between the lugs to the back. It ends at y -0.02, past the
    // middle, so that it and its mirror image overlap instead of leaving a gap. The clasp, 0.34
    // high, covers the joint.
    const Path half = Spline({{0, 0.58f, -0.02f},
                              {0, 0.8f, -0.13f},
                              {0, 0.98f, -0.42f},
                              {0, 1, -0.82f},
                              {0, 0.8f, -1.22f},
                              {0, 0.42f, -1.47f},
                              {0, 0.1f, -1.535f},
                              {0, -0.02f, -1.54f}});
    const auto strip = [&](float thickness, float width) {
        return Sweep(RoundedRectangle(thickness, width, 0.03f, 4), half, {.up = AxisX});
    };
    // The ribs follow the strap's curve but are 0.095 thick against its 0.07, so they stand out
    // 0.0125 on each face. Three of them take up 0.39 of the width of 0.56.
    const Mesh ribs = Row(strip(0.095f, 0.1f), 3, AxisX * 0.145f);
    const Mesh clasp = Block({0.62f, 0.34f, 0.13f}, 0.06f, Connectors, {0, 0, -1.535f});
    return AboveAndBelow(strip(0.07f, StrapWidth) + ribs).InSlot(Strap) + clasp;
}

Mesh Watch() {
    // The turntable's axis runs through the middle of the strap's loop.
    return (WatchCase() + WatchButtons() + SideGuards() + Lugs() + WatchStrap()).Moved({0, 0, 0.62f});
}

MeshObject::Materials WatchMaterials() {
    auto materials = Materials(Finish::Glass, "models/watch-face.svg");
    // Only the finishes of these two slots differ from what Materials sets up.
    materials[Strap].finish = Finish::Plastic;
    materials[SideProtection].finish = Finish::Ceramic;
    return materials;
}

} // namespace

ModelSmartWatchProperties::ModelSmartWatchProperties()
    : DeviceModel(WatchStaging), watch(turntable.Add<MeshObject>("watch", Watch, WatchMaterials())) {
    // Paints the watch in the default colours until a product is given.
    Apply({});
}

void ModelSmartWatchProperties::UpdateModel(const logic::SmartWatchProduct& product) {
    Apply(product.colors);
}

void ModelSmartWatchProperties::Apply(const logic::SmartWatchColors& colors) {
    PaintParts(watch, colors, PaintsOf(data::Family::SmartWatch));
}

} // namespace corvane::ui
