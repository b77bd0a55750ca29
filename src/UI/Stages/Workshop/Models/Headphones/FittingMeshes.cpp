// What is fixed to an ear cup: its buttons, its holder and the microphone.
#include "Engine/Numbers.h"
#include "Engine/Scene3D/Solids.h"
#include "UI/Stages/Workshop/Models/Headphones/HeadphonesMeshes.h"
#include "UI/Stages/Workshop/Models/Trim.h"

namespace corvane::ui::headphones {

using namespace trim;

namespace {

constexpr float Middle = CupDepth / 2;
/// The buttons sit on the front of the rim, between the holder's pivot and the microphone.
constexpr float ButtonsAngle = 212;

/// Stands a mesh that faces +z on the cup's rim.
Mesh OnRim(const Mesh& mesh, float degrees) {
    // The first turn points the mesh outwards along +x, which is angle 0. The push to the rim
    // comes before the last turn, so that this turn swings the mesh around the cup's axis instead
    // of spinning it in place.
    return mesh.Rotated(90, AxisY).Moved({CupRadius + 0.01f, 0, Middle}).Rotated(degrees, AxisZ);
}

Mesh Keys(const Mesh& key, int count, float degreesApart) {
    Mesh keys;
    // Places are counted from the middle of the group, so any number of keys stays centred: three
    // keys 13 degrees apart land at 199, 212 and 225. A single key ignores the spacing.
    for (int place = 0; place < count; ++place)
        keys += OnRim(key, ButtonsAngle + degreesApart * (float(place) - float(count - 1) / 2));
    return keys;
}

/// A strip that follows the cup's outline.
Mesh Around(float radius, float from, float to, Vector2 section, int slot, float z = Middle) {
    const Outline outline = RoundedRectangle(section.x, section.y, 0.018f, 3);
    return Sweep(outline, Arc({radius, radius}, from, to, 28)).Moved({0, 0, z}).InSlot(slot);
}

Mesh Rocker(float degrees, float width, float height, int slot) {
    // The strip is centred on the rim's surface, so half of its thickness is buried. Doubling
    // `height` makes it stand out by the full amount.
    return Around(CupRadius, ButtonsAngle - degrees, ButtonsAngle + degrees, {2 * height, width}, slot);
}

Mesh Dial(int slot) {
    // The teeth are centred on the edge of the disc: half of each is sunk, and the rest reaches
    // radius 0.065.
    return Disc(0.058f, 0.12f, slot) + Wheel(Block({0.014f, 0.012f, 0.1f}, 0, slot, {0.058f, 0, 0}), 14);
}

Mesh Pivot(float radius, int slot, float degrees) {
    // The disc spans about 0.365 to 0.465 from the cup's axis, so it starts in the rim and passes
    // through a holder at YokeRadius.
    return OnRim(Disc(radius, 0.1f, slot, {0, 0, 0.035f}), degrees);
}

Mesh Pivots(float radius, int slot) {
    return Pivot(radius, slot, 0) + Pivot(radius, slot, 180);
}

/// Joins the top of any holder to the end of the headband.
Mesh Neck(int slot) {
    // It reaches from 0.385 to 0.525 in height, which takes in the top of the yokes and the first
    // points of the fork and the arm. A holder whose top lies outside this range would hang loose.
    return Block({0.1f, 0.14f, 0.07f}, 0.03f, slot, {0, YokeRadius + 0.03f, Middle});
}

Mesh Yoke(Vector2 section, int slot, float z = Middle) {
    return Around(YokeRadius, 0, 180, section, slot, z);
}

/// Two struts from the neck down to the cup's shoulders.
Mesh Fork(int slot) {
    // Only the strut on the +x side is listed, and pairing mirrors it. Its last point lies at
    // about 20 degrees, which is why the pivots sit at 20 and 160.
    const Path strut{
        {0, 0.52f, Middle}, {0.2f, 0.44f, Middle}, {0.37f, 0.26f, Middle}, {0.41f, 0.15f, Middle}};
    return Sweep(RoundedRectangle(0.04f, 0.08f, 0.018f, 3), Spline(strut)).Paired().InSlot(slot) +
           Pivot(0.05f, Chrome, 20) + Pivot(0.05f, Chrome, 160);
}

/// An arm that reaches over the rim and holds the cup by its back.
Mesh Arm(float width, int slot) {
    // The path stays in the plane x = 0, so AxisX is at right angles to it all along and can serve
    // as the sweep's up direction.
    const Path path{
        {0, 0.47f, Middle}, {0, 0.41f, 0.19f}, {0, 0.28f, 0.265f}, {0, 0.1f, 0.29f}, {0, 0, 0.29f}};
    return Sweep(RoundedRectangle(0.035f, width, 0.017f, 3), Spline(path), {.up = AxisX}).InSlot(slot) +
           Disc(width * 0.7f, 0.15f, slot, {0, 0, 0.245f});
}

// Seen from the cup's axis this point lies at 247 degrees and radius 0.36, just inside the rim and
// under the base disc that Microphone adds at the same angle. Move both together.
const Vector3 BoomRoot{-0.14f, -0.33f, Middle};

Path Boom(float reach) {
    // Both offsets scale with `reach`, so the boom keeps its direction at any length. At 1 the tip
    // is at about (-0.76, -0.53, -0.175), forward, down and towards the head.
    const Vector3 tip = BoomRoot + Vector3(-0.62f, -0.2f, -0.26f) * reach;
    return Spline({BoomRoot, BoomRoot + Vector3(-0.27f, -0.19f, 0.01f) * reach, tip}, 10);
}

/// `head` faces +z, and is turned to continue the boom.
Mesh Microphone(float reach, const Mesh& arm, const Mesh& head) {
    return OnRim(Disc(0.055f, 0.07f, Graphite), 247) + arm +
           head.Rotated(-128, AxisY).Moved(Boom(reach).back());
}

Mesh OnTube(float reach, float radius, int slot, const Mesh& head) {
    return Microphone(reach, Tube(Boom(reach), radius).InSlot(slot), head);
}

Mesh OnBlade(float reach, int slot, const Mesh& head) {
    // The blade narrows evenly to 0.65 of its section at the tip.
    const Mesh blade = Sweep(RoundedRectangle(0.08f, 0.03f, 0.015f, 3), Boom(reach),
                             {.taper = [](float along) { return 1 - 0.35f * along; }});
    return Microphone(reach, blade.InSlot(slot), head);
}

Mesh OnGooseneck(int slot, const Mesh& head) {
    // Every third of 60 steps is pinched to 0.7, which makes the ribs. The position is rounded
    // first, because a float just under a multiple of three would miss its step. The second spline
    // refines the path so that the narrow ribs have points to fall on.
    const auto ribbed = [](float along) { return RoundToInt(along * 60) % 3 == 0 ? 0.7f : 1.0f; };
    return Microphone(1, Sweep(Circle(0.026f, 10), Spline(Boom(1), 3), {.taper = ribbed}).InSlot(slot), head);
}

Mesh Capsule(float radius, float length, int slot) {
    return Cylinder(radius, length, radius * 0.9f).InSlot(slot);
}

Mesh Collar(float radius, float z, int slot) {
    return Disc(radius, 0.03f, slot, {0, 0, z});
}

} // namespace

Variants Buttons() {
    // Keys that share a rocker have to fit in its span and stand higher than it does: three at 13
    // degrees take up 13 to either side, within the rocker's 20.
    static constexpr Mesh (*All[])() = {
        [] { return Keys(Disc(0.042f, 0.05f, Steel), 1, 0); },
        [] { return Keys(Disc(0.042f, 0.05f, Pearl), 2, 18); },
        [] {
            return Keys(Block({0.075f, 0.065f, 0.05f}, 0.012f, Steel), 3, 13);
        },
        [] { return Rocker(17, 0.07f, 0.035f, Pearl); },
        [] { return Rocker(20, 0.1f, 0.02f, Rubber) + Keys(Disc(0.034f, 0.07f, Teal), 3, 13); },
        [] {
            return Rocker(19, 0.09f, 0.02f, Steel) + Keys(Block({0.07f, 0.08f, 0.09f}, 0.02f, Tan), 1, 0);
        },
        [] {
            return Keys(Block({0.1f, 0.03f, 0.06f}, 0.015f, Chrome), 5, 8);
        },
        [] { return Keys(Dial(Steel), 1, 0); },
        [] { return Rocker(21, 0.1f, 0.025f, Gloss) + Rocker(17, 0.03f, 0.032f, Led); },
        [] { return Keys(Dial(Copper), 2, 22); },
    };
    return All;
}

Variants Holders() {
    static constexpr Mesh (*All[])() = {
        [] {
            return Yoke({0.045f, 0.075f}, Graphite) + Pivots(0.05f, Graphite) + Neck(Graphite);
        },
        [] {
            return Yoke({0.025f, 0.025f}, Chrome) + Pivots(0.03f, Chrome) + Neck(Rubber);
        },
        [] {
            // This holder has one arm. It starts at 88 degrees, a little past the top, so that its
            // end is hidden in the neck, and it needs a pivot only at 180.
            return Around(YokeRadius, 88, 180, {0.05f, 0.1f}, Pearl) + Pivot(0.06f, Steel, 180) + Neck(Pearl);
        },
        [] { return Arm(0.11f, Graphite) + Neck(Graphite); },
        [] { return Fork(Teal) + Neck(Teal); },
        [] {
            return Yoke({0.03f, 0.12f}, Steel) + Pivots(0.065f, Gloss) + Neck(Steel);
        },
        [] {
            return Yoke({0.024f, 0.024f}, Copper, Middle - 0.04f) +
                   Yoke({0.024f, 0.024f}, Copper, Middle + 0.04f) + Pivots(0.06f, Copper) + Neck(Gloss);
        },
        [] { return Arm(0.075f, Chrome) + Neck(Chrome); },
        [] {
            // The lit strip is 0.01 thicker than the yoke but much narrower, so it shows as a line
            // standing out by 0.005.
            return Yoke({0.055f, 0.13f}, Carbon) + Yoke({0.065f, 0.022f}, Led) + Pivots(0.07f, Steel) +
                   Neck(Carbon);
        },
        [] {
            return Ring(0.46f, 0.425f, 0.05f, 0.015f).Moved({0, 0, 0.14f}).InSlot(Chrome) +
                   Pivots(0.06f, Chrome) + Neck(Chrome);
        },
        [] {
            return Yoke({0.05f, 0.12f}, Pearl) + Yoke({0.062f, 0.04f}, Copper) + Pivots(0.075f, Copper) +
                   Neck(Copper);
        },
    };
    return All;
}

Variants Microphones() {
    // The first variant is a bare grille at the angle where the booms of the others begin.
    static constexpr Mesh (*All[])() = {
        [] { return OnRim(Disc(0.045f, 0.06f, Grille), 247); },
        [] { return OnTube(0.4f, 0.022f, Graphite, Capsule(0.038f, 0.11f, Steel)); },
        [] { return OnTube(0.9f, 0.014f, Graphite, Sphere(0.075f).InSlot(Cloth)); },
        [] { return OnBlade(0.65f, Pearl, Capsule(0.035f, 0.09f, Grille)); },
        [] { return OnTube(1, 0.016f, Steel, Capsule(0.06f, 0.22f, Teal)); },
        [] { return OnGooseneck(Graphite, Capsule(0.065f, 0.2f, Rubber) + Collar(0.055f, -0.1f, Steel)); },
        [] { return OnBlade(1, Gloss, Capsule(0.04f, 0.15f, Gloss) + Collar(0.045f, 0.02f, Led)); },
        [] { return OnGooseneck(Chrome, Sphere(0.085f).InSlot(Grille) + Collar(0.09f, 0, Chrome)); },
        [] {
            return OnBlade(1, Carbon,
                           Block({0.07f, 0.13f, 0.2f}, 0.03f, Grille) + Collar(0.06f, -0.1f, Teal));
        },
        [] {
            return OnTube(1.05f, 0.02f, Copper,
                          Capsule(0.065f, 0.24f, Grille) +
                              Row(Collar(0.07f, -0.02f, Copper), 2, AxisZ * 0.11f));
        },
    };
    return All;
}

} // namespace corvane::ui::headphones
