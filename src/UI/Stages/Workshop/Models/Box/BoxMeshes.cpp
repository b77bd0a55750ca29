/*
 * Builds the boxes and chargers from simple solids and lists the materials for their slots. Parts
 * are laid out around the origin, tagged with `InSlot` and joined with `+`; the finished mesh is
 * then lifted to stand on y = 0. The enum values are indices into the lists of `BoxMaterials` and
 * `ChargerMaterials`, so each enum and its list must keep the same order.
 */
#include "UI/Stages/Workshop/Models/Box/BoxMeshes.h"

#include "Engine/Numbers.h"
#include "Engine/Scene3D/Solids.h"

namespace corvane::ui::BoxMeshes {

namespace {

enum BoxSlot { Shell, Inner, Cover, Label, Ribbon };
enum ChargerSlot { White, Steel, Dark, Braid };

/// A slice of the box from `from` to `to`, where 0 is its back and 1 its front.
Mesh Layer(Vector3 size, float from, float to, float inset, float corner, float bevel) {
    // The inset is taken off on both sides, hence twice. A slice from 0.3 to 1 is 0.7 of the depth
    // and has its middle at 0.65, so it moves forward by 0.15 of the depth.
    const Vector3 slice(size.x - 2 * inset, size.y - 2 * inset, size.z * (to - from));
    return RoundedSlab({slice, corner, bevel}).Moved({0, 0, size.z * ((from + to) / 2 - 0.5f)});
}

Mesh Prints(Vector3 size) {
    // The prints float 0.001 off the box; in the same plane as its faces they would flicker.
    const float face = size.z / 2 + 0.001f;
    // The cover is twice as high as wide, and the tighter side decides. A box of 0.86 by 1.5
    // allows 0.808 by width and 0.705 by height, so the cover is 0.705 by 1.41.
    const float cover = std::min(size.x * 0.94f, size.y * 0.47f);
    // The label is placed on the front and then turned about the y axis to the back, which leaves
    // its middle 0.32 above the bottom edge.
    return Quad(cover, 2 * cover).Moved({0, 0, face}).InSlot(Cover) +
           Quad(0.56f, 0.35f).Moved({0, 0.32f - size.y / 2, face}).Rotated(180, AxisY).InSlot(Label);
}

/// A folded carton with a tab to hang it by.
Mesh Carton(Vector3 size) {
    const Mesh tab = Sweep(RoundedRectangle(0.06f, 0.014f, 0.004f, 2),
                           ToPath(RoundedRectangle(0.3f, 0.22f, 0.07f)), {.loop = true});
    // The seal is 0.004 deeper than the carton, so it stands out by 0.002 at front and back.
    // Placed 0.048 below the top with half a height of 0.05, it also rises 0.002 above it.
    const Mesh seal = RoundedSlab({{0.16f, 0.1f, size.z + 0.004f}, 0, 0.005f}).InSlot(Inner);
    return Layer(size, 0, 1, 0, 0, 0.007f) + tab.Moved({0, size.y / 2, 0.03f - size.z / 2}) +
           seal.Moved({0, size.y / 2 - 0.048f, 0});
}

/// A lid over a pale tray.
Mesh LiddedBox(Vector3 size) {
    // Lid and tray overlap from 0.3 to 0.5 of the depth, where the inset of 0.014 keeps the tray
    // inside the lid.
    return Layer(size, 0.3f, 1, 0, 0.025f, 0.014f) +
           Layer(size, 0, 0.5f, 0.014f, 0.02f, 0.012f).InSlot(Inner);
}

/// Two rounded halves on a gilt neck, with a gilt border and a ribbon to lift the lid by.
Mesh Casket(Vector3 size) {
    const Mesh border =
        Sweep(RoundedRectangle(0.016f, 0.004f, 0.001f, 1),
              ToPath(RoundedRectangle(size.x - 0.11f, size.y - 0.11f, 0.05f)), {.loop = true});
    const Mesh ribbon = Sweep(RoundedRectangle(0.008f, 0.13f, 0.003f, 1), Arc({0.03f, 0.13f}, 0, 180, 12));
    // The halves leave a gap from 0.42 to 0.56. The neck runs from 0.3 to 0.7, so it fills the gap
    // and reaches into both halves.
    return Layer(size, 0, 0.42f, 0, 0.09f, 0.028f) + Layer(size, 0.56f, 1, 0, 0.09f, 0.028f) +
           (Layer(size, 0.3f, 0.7f, 0.012f, 0.08f, 0) + border.Moved({0, 0, size.z / 2})).InSlot(Inner) +
           ribbon.Rotated(90, AxisY).Moved({0, size.y / 2 - 0.02f, 0}).InSlot(Ribbon);
}

// Points up from the origin. The housing begins 0.01 below it, so a cable end placed at the origin
// is sunk into the plug.
Mesh Plug(int slot) {
    return RoundedSlab({{0.08f, 0.14f, 0.048f}, 0.015f, 0.02f}).Moved({0, 0.06f, 0}).InSlot(slot) +
           RoundedSlab({{0.056f, 0.12f, 0.022f}, 0, 0.01f}).Moved({0, 0.14f, 0}).InSlot(Steel);
}

/// A coil that stands on edge, with both ends leaving upward.
Path Coil(float radius, int turns, float pitch) {
    constexpr int StepsPerTurn = 28;
    // The extra half turn puts the two ends on opposite sides. Two turns make 70 steps over 900
    // degrees, from 180 to 1080.
    const int steps = turns * StepsPerTurn + StepsPerTurn / 2;
    Path coil = Arc({radius, radius * 1.3f}, 180, 360 * float(turns + 1), steps);
    // Spreads the turns evenly about z = 0: 70 steps run from -1.25 to 1.25 pitches. This must
    // precede the insertion at the front, which shifts the indices.
    for (int step = 0; step <= steps; ++step)
        coil[step].z = pitch * (float(step) - float(steps) / 2) / StepsPerTurn;
    coil.insert(coil.begin(), coil.front() + Vector3(0, radius * 1.7f, 0));
    coil.push_back(coil.back() + Vector3(0, radius * 2.3f, 0));
    return coil;
}

} // namespace

Mesh Box(int style, const ShapedObject::Shapes& shapes) {
    // A width shape of 1 counts as a weight of 100, in step with
    // `BoxPartsPositions::PlaceCharger`. The box is 0.86 wide at 0 and 2 * (0.43 + 0.13) = 1.12 at
    // 1.
    const Vector3 size(2 * (SmallestHalfWidth + 100 * MovementFactorX * shapes[BoxShape::Width]),
                       Lerp(1.5f, 1.86f, shapes[BoxShape::Height]),
                       Lerp(0.26f, 0.62f, shapes[BoxShape::Thickness]));
    const Mesh shell = style == 0 ? Carton(size) : style == 1 ? LiddedBox(size) : Casket(size);
    return (shell + Prints(size)).Moved({0, size.y / 2, 0});
}

MeshObject::Materials BoxMaterials(int style) {
    const Material gilt{Finish::Chrome, Color::Rgb(226, 176, 84)};
    const Material card{Finish::Paper, Color::Rgb(232, 230, 224)};
    const char* covers[Styles] = {"models/box-budget.svg", "models/box-ordinary.svg",
                                  "models/box-premium.svg"};
    // Slot 0 is left at its default because `BoxMaterialChanger` covers it. `style` indexes
    // `covers` directly and must be from 0 to 2.
    return {{},
            style == 2 ? gilt : card,
            {style == 2 ? Finish::Foil : Finish::Print, {}, covers[style]},
            {Finish::Print, {0.9f, 0.9f, 0.9f}, "models/box-label.svg"},
            {Finish::Fabric, gilt.color}};
}

Mesh Adapter(int variant) {
    const bool fast = variant == 1;
    const Vector3 size = fast ? Vector3(0.4f, 0.46f, 0.25f) : Vector3(0.28f, 0.32f, 0.22f);
    const Mesh pins =
        Cylinder(0.02f, 0.3f, 0.018f).Rotated(90, AxisX).Moved({0.075f, size.y / 2, 0}).Paired();
    // Panel and sockets are deeper than the body by 0.008 and 0.012, so they stand out by 0.004
    // and 0.006 on each face and the sockets show above the panel.
    const Mesh panel = RoundedSlab({{size.x - 0.1f, size.y - 0.1f, size.z + 0.008f}, 0.03f, 0.004f});
    const Mesh socket = RoundedSlab({{0.12f, 0.045f, size.z + 0.012f}, fast ? 1 : 0.004f, 0.002f});
    const Mesh sockets = fast ? socket.Moved({0, 0.06f, 0}) + socket.Moved({0, -0.06f, 0}) : socket;
    const Mesh adapter = RoundedSlab({size, 0.06f, 0.04f}).InSlot(fast ? Dark : White) + pins.InSlot(Steel) +
                         panel.InSlot(fast ? Steel : White) + sockets.InSlot(Dark);
    return adapter.Moved({0, size.y / 2, 0});
}

Mesh Cable(int variant) {
    const bool braided = variant == 1;
    const float radius = braided ? 0.19f : 0.16f;
    const float gauge = braided ? 0.02f : 0.014f;
    const int turns = braided ? 3 : 2;
    // `gauge` is the radius of the cable, so a pitch of 2.1 times it sets the turns just over one
    // thickness apart.
    const Path coil = Coil(radius, turns, 2.1f * gauge);
    const Mesh plug = Plug(braided ? Dark : White);
    const Mesh strap =
        RoundedSlab({{0.09f, 2.6f * gauge, 2.1f * gauge * float(turns + 1)}, 0, gauge}).InSlot(Dark);
    const Mesh cable = Tube(coil, gauge).InSlot(braided ? Braid : White) + plug.Moved(coil.front()) +
                       plug.Moved(coil.back()) + strap.Moved({0, radius * 1.3f, 0});
    // The lowest point is the bottom of the coil, at 1.3 times the radius, plus half the cable's
    // thickness.
    return cable.Moved({0, radius * 1.3f + gauge, 0});
}

// Adapter and cable share this list, though only the braided cable uses the last entry.
MeshObject::Materials ChargerMaterials() {
    return {{Finish::Ceramic, Color::Rgb(240, 241, 244)},
            {Finish::Metal, Color::Rgb(205, 208, 215)},
            {Finish::Plastic, Color::Rgb(44, 46, 54)},
            {Finish::Fabric, Color::Rgb(226, 72, 58)}};
}

} // namespace corvane::ui::BoxMeshes
