// The headband and its ends, where the cups hang from them, and the cable.
#include "Engine/Scene3D/Solids.h"
#include "UI/Stages/Workshop/Models/Headphones/HeadphonesMeshes.h"
#include "UI/Stages/Workshop/Models/Trim.h"

#include <cmath>

namespace corvane::ui::headphones {

using namespace trim;

namespace {

/// The band follows a circle. Angles along it run from 0 on the right over 90 at the top.
constexpr float BandRadius = 0.7f;
const Vector3 BandCentre{0, 0.27f, 0};
/// Where the band gives way to its ends.
constexpr float Joint = 16;

/// A piece of the band's curve, `lift` further out. The section is its thickness and width.
Mesh Strip(float from, float to, Vector2 section, int slot, float lift = 0, SweepOptions options = {}) {
    const Path path = Arc({BandRadius + lift, BandRadius + lift}, from, to, to - from > 60 ? 60 : 10);
    const Outline outline = RoundedRectangle(section.x, section.y, section.x / 2, 4);
    return Sweep(outline, path, options).Moved(BandCentre).InSlot(slot);
}

Mesh Band(Vector2 section, int slot, float lift = 0) {
    return Strip(Joint - 2, 182 - Joint, section, slot, lift);
}

Mesh Padding(float from, Vector2 section, int slot, float lift) {
    return Strip(from, 180 - from, section, slot, lift, {.taper = RoundEnds});
}

Mesh Pillows(int count, float width, int slot) {
    const auto swell = [count](float t) {
        return 0.6f + 0.4f * std::sqrt(std::abs(std::sin(t * float(count) * 3.1416f)));
    };
    return Strip(34, 146, {0.11f, width}, slot, -0.05f, {.taper = swell});
}

Mesh Rails(float gap, int slot, float lift = 0) {
    return Row(Band({0.032f, 0.032f}, slot, lift), 2, AxisZ * gap);
}

/// A strap that hangs under the band and takes the weight.
Mesh Sling(float width, int slot) {
    const Path path =
        Spline({{0.63f, 0.29f, 0}, {0.4f, 0.48f, 0}, {0, 0.56f, 0}, {-0.4f, 0.48f, 0}, {-0.63f, 0.29f, 0}});
    const auto widest = [](float t) { return 0.6f + 0.4f * std::sin(t * 3.1416f); };
    return Sweep(RoundedRectangle(0.045f, width, 0.02f, 3), path, {.taper = widest})
        .Moved(BandCentre)
        .InSlot(slot);
}

/// Lays a mesh that faces +z on the outside of the band.
Mesh OnBand(const Mesh& mesh, float degrees) {
    return mesh.Rotated(90, AxisY).Moved({BandRadius, 0, 0}).Rotated(degrees, AxisZ).Moved(BandCentre);
}

/// The tongue that slides out of the band, down to the holder's neck.
Mesh Slider(float width, int slot) {
    return Strip(-19, Joint, {0.028f, width}, slot);
}

/// Wide enough to take in the end of any band.
Mesh Cuff(float length, float corner, int slot) {
    const float degrees = Joint + 3 - length * 40;
    return OnBand(Block({0.235f, length, 0.095f}, corner, slot), degrees);
}

Mesh Rods(int slot) {
    return Row(Strip(-17, Joint, {0.026f, 0.026f}, slot), 2, AxisZ * 0.07f);
}

Mesh Notches(int slot) {
    Mesh notches;
    for (const float degrees : {-11.0f, -7.0f, -3.0f, 1.0f})
        notches += OnBand(Block({0.085f, 0.014f, 0.04f}, 0, slot), degrees);
    return notches;
}

Mesh Hinge(float radius, int slot, int pinSlot) {
    return OnBand(Disc(radius, 0.1f, slot) + Disc(radius * 0.5f, 0.125f, pinSlot), Joint - 3);
}

Mesh Sleeve(int slot) {
    const auto narrowing = [](float t) { return 0.55f + 0.45f * t; };
    return Strip(-16, Joint + 3, {0.1f, 0.24f}, slot, 0, {.taper = narrowing});
}

} // namespace

Variants Headbands() {
    static constexpr Mesh (*All[])() = {
        [] {
            return Band({0.045f, 0.15f}, Graphite);
        },
        [] {
            return Band({0.04f, 0.19f}, Gloss) + Padding(52, {0.08f, 0.17f}, Cloth, -0.04f);
        },
        [] {
            return Band({0.045f, 0.2f}, Pearl) + Padding(30, {0.09f, 0.18f}, PaleCloth, -0.04f);
        },
        [] {
            return Rails(0.13f, Chrome) + Padding(50, {0.08f, 0.21f}, Leather, 0);
        },
        [] {
            return Band({0.045f, 0.2f}, Teal) + Pillows(3, 0.2f, Leather);
        },
        [] {
            return Band({0.025f, 0.12f}, Steel) + Padding(26, {0.11f, 0.23f}, Tan, 0);
        },
        [] { return Rails(0.15f, Steel, 0.01f) + Sling(0.25f, Tan); },
        [] {
            return Band({0.05f, 0.21f}, Carbon) + Band({0.03f, 0.03f}, Led, 0.017f) +
                   Pillows(5, 0.21f, Cloth);
        },
        [] {
            return Band({0.03f, 0.2f}, Chrome) + Band({0.03f, 0.08f}, Gloss, 0.01f) + Sling(0.27f, PaleCloth);
        },
        [] {
            return Rails(0.185f, Copper, 0.012f) + Band({0.05f, 0.18f}, Cream) + Pillows(6, 0.22f, Cream);
        },
    };
    return All;
}

Variants HeadbandEnds() {
    static constexpr Mesh (*All[])() = {
        [] { return Slider(0.085f, Steel) + Cuff(0.12f, 0.03f, Graphite); },
        [] { return Sleeve(Graphite); },
        [] { return Rods(Chrome) + Cuff(0.14f, 0.05f, Gloss); },
        [] {
            return Sleeve(Pearl) + OnBand(Block({0.03f, 0.16f, 0.1f}, 0.015f, Teal), 7);
        },
        [] { return Slider(0.11f, Steel) + Notches(Gloss) + Cuff(0.16f, 0.02f, Teal); },
        [] { return Slider(0.09f, Graphite) + Hinge(0.125f, Steel, Gloss); },
        [] { return Rods(Steel) + Cuff(0.26f, 0.05f, Tan) + OnBand(Disc(0.035f, 0.115f, Copper), 8); },
        [] {
            return Sleeve(Carbon) + OnBand(Row(Block({0.12f, 0.02f, 0.1f}, 0.01f, Led), 3, AxisY * 0.05f), 9);
        },
        [] { return Slider(0.12f, Chrome) + Cuff(0.24f, 0.1f, Chrome); },
        [] { return Rods(Copper) + Hinge(0.13f, Copper, Pearl); },
    };
    return All;
}

Mesh Cable() {
    const Path lead = Spline({{-0.45f, -0.84f, 0},
                              {-0.42f, -1.02f, 0.02f},
                              {-0.3f, -1.13f, 0.2f},
                              {-0.05f, -1.15f, 0.3f},
                              {0.15f, -1.15f, 0.05f},
                              {0.4f, -1.15f, -0.2f},
                              {0.62f, -1.15f, -0.15f},
                              {0.72f, -1.15f, 0}});
    const Mesh jack = Disc(0.036f, 0.15f, Graphite) + Disc(0.016f, 0.14f, Copper, {0, 0, 0.13f});
    const Mesh socket = Disc(0.034f, 0.14f, Graphite).Rotated(90, AxisX).Rotated(10, AxisZ);
    return Tube(lead, 0.018f).InSlot(Teal) + socket.Moved({-0.44f, -0.89f, 0}) +
           jack.Rotated(32, AxisY).Moved(lead.back());
}

Mesh OnRightCup(const Mesh& mesh) {
    // The cups are oval, and lean in at the bottom as the band presses them to a head.
    const Mesh centred = mesh.Moved({0, 0, -CupDepth / 2}).Scaled({1, 1.12f, 1});
    return centred.Rotated(90, AxisY).Rotated(-13, AxisZ).Moved({0.545f, -0.46f, 0});
}

} // namespace corvane::ui::headphones
