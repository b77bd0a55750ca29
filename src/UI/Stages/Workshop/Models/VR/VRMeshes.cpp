/*
 * Models four headsets in one shared space, with the wearer's head around the origin and the face
 * towards +z. Visor describes a bent goggle outline and makes solids, piping and mounted details
 * that follow the same curve. The strap helpers and OnSides add what runs around the head, and
 * Bodies ties each builder to its finish, picture and logo place. Most details are modelled for
 * the +x side and then mirrored by Paired.
 */
#include "UI/Stages/Workshop/Models/VR/VRMeshes.h"

#include "Engine/Scene3D/Solids.h"

#include <cmath>

namespace corvane::ui::vr {

using namespace trim;

namespace {

/// The outline of a pair of goggles, bent around the face.
struct Visor {
    // Half the width and height of the outline, before any inset.
    Vector2 half;
    /// 2 is an ellipse, and more is squarer.
    float squareness;
    /// How far the outline rises over the nose.
    float notch;
    // The depth lost per squared unit of x: with 0.16, a point at x = 0.5 lies 0.04 further back.
    float bend;

    /// How far the bend sets a point back.
    float Setback(float x) const { return bend * x * x; }

    // Each ray from the centre is stretched until it meets the curve |x|^n + |y|^n = 1. At 45
    // degrees the reach is 1 for n = 2 and 1.19 for n = 4, which pushes the corners out. The notch
    // lifts the lower half and fades quickly: at x = 0.3 about 14% of it is left. The setback uses
    // the scaled x, so a smaller ring still lies on the same bent surface.
    Path Rim(float z, Vector2 scale = {1, 1}) const {
        Path rim;
        for (const Vector2 ray : Circle(1, 88)) {
            const float reach =
                std::pow(std::pow(std::abs(ray.x), squareness) + std::pow(std::abs(ray.y), squareness),
                         -1 / squareness);
            const float x = ray.x * reach * half.x;
            const float y = ray.y * reach * half.y + (ray.y < 0 ? notch * std::exp(-x * x * 22) : 0);
            rim.emplace_back(x * scale.x, y * scale.y, z - Setback(x * scale.x));
        }
        return rim;
    }

    // Turns a distance into scale factors: 0.04 off a half width of 0.8 gives 0.95. `by` must stay
    // below both halves, or the outline flips over.
    Vector2 Inset(float by) const { return {1 - by / half.x, 1 - by / half.y}; }

    /// A solid between two depths, whose front edge is rounded by `bevel`. A picture covers it.
    Mesh Solid(float back, float front, float bevel, int slot, float inset = 0) const {
        // The rings run from the middle of the back, out to the rim, along the side and in again
        // over the front. This order makes one continuous skin, and 0.02 instead of 0 keeps the
        // end rings from collapsing to a point.
        std::vector<Path> rings;
        for (const float scale : {0.02f, 0.5f, 0.97f})
            rings.push_back(Rim(back, Inset(inset) * scale));
        rings.push_back(Rim(back + 0.005f, Inset(inset)));
        // A quarter circle in seven rings: at 0 degrees the ring is at full size and `bevel`
        // behind the front, at 90 it is on the front and `bevel` further in.
        for (int degrees = 0; degrees <= 90; degrees += 15) {
            const Vector2 slope = OnCircle(float(degrees));
            rings.push_back(Rim(front - bevel * (1 - slope.y), Inset(inset + bevel * (1 - slope.x))));
        }
        // Several rings are needed across the face because each takes its own setback; a single
        // step to the middle would flatten the bend.
        for (const float scale : {0.96f, 0.8f, 0.6f, 0.4f, 0.2f, 0.02f})
            rings.push_back(Rim(front, Inset(inset + bevel) * scale));
        Mesh mesh = Loft(rings).InSlot(slot);
        // Maps the full outline to 0..1, so x = 0 gives 0.5 and x = `half.x` gives 1. An inset
        // solid therefore shows the picture slightly cropped, not squeezed.
        for (Vertex& vertex : mesh.vertices)
            vertex.uv = {0.5f + vertex.position.x / half.x / 2, 0.5f + vertex.position.y / half.y / 2};
        return mesh;
    }

    Mesh Piping(float z, Vector2 section, int slot, float inset = 0) const {
        const Outline outline = RoundedRectangle(section.x, section.y, 1, 3);
        return Sweep(outline, Rim(z, Inset(inset)), {.loop = true}).InSlot(slot);
    }

    /// Stands a mesh that faces +z on the bent face at depth `z`.
    Mesh OnFace(const Mesh& mesh, Vector3 place) const {
        // The angle is that of the curve's slope, 2 * bend * x. With a bend of 0.16, a camera at x
        // = 0.52 turns by 9.4 degrees and moves back by 0.043.
        const float degrees = std::atan(2 * bend * place.x) * 57.3f;
        return mesh.Rotated(degrees, AxisY).Moved(place - AxisZ * Setback(place.x));
    }

    /// What the wearer sees: a cushion around two lenses.
    Mesh Inside(float z, int cushionSlot) const {
        // The eyepiece is turned around to face the wearer. `z` is the back of the visor's solid,
        // which the rubber plate overlaps so that no gap shows.
        const Mesh eyepiece = Lens(0.19f, 0.08f, Graphite, Optics).Rotated(180, AxisY);
        return Solid(z - 0.02f, z + 0.05f, 0.01f, Rubber, 0.04f) +
               OnFace(eyepiece, {0.32f, 0.03f, z - 0.02f}).Paired() +
               Piping(z - 0.1f, {0.11f, 0.3f}, cushionSlot, 0.075f);
    }
};

Mesh Camera(float radius) {
    return Lens(radius, 0.02f, Gloss, Optics);
}

/// A strap that runs level around the back of the head. The section is its thickness and height.
Mesh AroundHead(float from, Vector2 section, int slot, float lift = 0, SweepOptions options = {}) {
    // The arc is drawn flat and then laid down, so its top at 90 degrees becomes the back of the
    // head, at z = -0.92 - 0.12 = -1.04. A `from` of 45 covers just the rear 90 degrees, while -32
    // runs 244 degrees, well past the ears. `lift` widens both radii, to lay one strap over
    // another.
    const Path path = Arc({0.76f + lift, 0.92f + lift}, from, 180 - from, 48);
    const Outline outline = RoundedRectangle(section.x, section.y, section.x / 2, 4);
    return Sweep(outline, path, options).Rotated(-90, AxisX).Moved({0, 0.04f, -0.12f}).InSlot(slot);
}

Mesh OverHead(int slot) {
    // Ends at z = -1.04, where a strap without lift passes the back of the head.
    const Path path = Spline(
        {{0, 0.3f, 0.45f}, {0, 0.55f, 0.22f}, {0, 0.7f, -0.25f}, {0, 0.52f, -0.8f}, {0, 0.08f, -1.04f}});
    return Sweep(RoundedRectangle(0.035f, 0.19f, 0.017f, 3), path, {.up = AxisX}).InSlot(slot);
}

/// Stands a mesh that faces +z on each side of the head.
Mesh OnSides(const Mesh& mesh, Vector3 place) {
    // The turn sends the mesh's own +x to the back, so an offset in x moves a detail along the
    // head: the Standalone grille at 0.14 ends up at z = 0.02.
    return mesh.Rotated(90, AxisY).Moved(place).Paired();
}

Mesh Glasses() {
    const Visor eye{{0.37f, 0.27f}, 3.4f, 0, 0.06f};
    const Mesh lens = eye.Piping(0, {0.075f, 0.1f}, Painted) + eye.Solid(-0.015f, 0.015f, 0.005f, Display);
    const Path arm =
        Spline({{0.9f, 0.15f, 0.1f}, {0.87f, 0.15f, -0.35f}, {0.8f, 0.08f, -0.7f}, {0.72f, -0.14f, -0.98f}});
    const auto slimming = [](float along) { return 1 - 0.4f * along; };
    // The flattened sphere closes the open end: the section has shrunk to 0.6, about 0.042 by 0.1,
    // and the sphere is 0.05 by 0.1.
    const Mesh temple =
        Sweep(RoundedRectangle(0.07f, 0.17f, 0.033f, 4), arm, {.up = AxisY, .taper = slimming}) +
        Sphere(0.05f).Scaled({0.5f, 1, 1}).Moved(arm.back());
    // Seen from the side it spans z = 0.02 to 0.82, which joins the camera corner to the arm that
    // starts at 0.1.
    const Mesh pod =
        Block({0.8f, 0.22f, 0.11f}, 0.06f, Painted) + Block({0.22f, 0.02f, 0.115f}, 0.01f, Led, {0.2f, 0, 0});
    const Mesh side = lens.Rotated(5, AxisY).Moved({0.47f, 0, 0.82f}) + temple +
                      Camera(0.045f).Moved({0.89f, 0.16f, 0.835f}) +
                      Block({0.16f, 0.2f, 0.12f}, 0.05f, Painted, {0.875f, 0.15f, 0.775f}) +
                      Block({0.03f, 0.13f, 0.08f}, 0.015f, Pearl, {0.1f, -0.04f, 0.76f});
    // Added after the mirroring, as it already spans both sides of x = 0.
    const Mesh bridge = Sweep(RoundedRectangle(0.1f, 0.09f, 0.035f, 3), Arc({0.18f, 0.08f}, 30, 150, 10));
    return side.Paired() + OnSides(pod, {0.9f, 0.15f, 0.42f}) + bridge.Moved({0, 0.07f, 0.845f});
}

Mesh Standalone() {
    const Visor visor{{0.8f, 0.41f}, 3.6f, 0.15f, 0.16f};
    const Mesh cameras = visor.OnFace(Camera(0.05f), {0.52f, 0.15f, 0.945f}) +
                         visor.OnFace(Camera(0.05f), {0.52f, -0.15f, 0.945f});
    // Reaches from z = -0.15 to 0.47 and so covers both the strap's end near -0.06 and the side of
    // the visor.
    const Mesh arm = Block({0.62f, 0.17f, 0.06f}, 0.085f, Painted) +
                     Block({0.16f, 0.03f, 0.066f}, 0.015f, Grille, {0.14f, 0, 0});
    return visor.Solid(0.48f, 0.95f, 0.13f, Painted) + visor.Piping(0.74f, {0.012f, 0.014f}, Graphite) +
           cameras.Paired() + visor.Inside(0.48f, Cloth) + OnSides(arm, {0.785f, 0.04f, 0.16f}) +
           AroundHead(-4, {0.035f, 0.17f}, PaleCloth) + OverHead(PaleCloth) +
           Block({0.42f, 0.28f, 0.07f}, 0.1f, Painted, {0, 0.06f, -1.04f});
}

Mesh Tethered() {
    const Visor visor{{0.84f, 0.44f}, 7, 0.13f, 0.09f};
    // Shares the visor's bend so that it stays parallel to the face, and stands 0.015 in front of
    // it.
    const Visor window{{0.72f, 0.13f}, 6, 0, visor.bend};
    const Mesh sensors =
        window.Solid(0.98f, 1.035f, 0.02f, Gloss) + window.Piping(1.025f, {0.018f, 0.018f}, Led) +
        (window.OnFace(Camera(0.085f), {0.52f, 0, 1.03f}) + window.OnFace(Camera(0.04f), {0.3f, 0, 1.03f}))
            .Paired();
    const Mesh vents = Row(Block({0.03f, 0.3f, 0.02f}, 0.015f, Rubber), 4, AxisX * 0.07f);
    const Mesh speaker = Disc(0.2f, 0.09f, Graphite) + Disc(0.15f, 0.11f, Grille) +
                         Block({0.07f, 0.34f, 0.04f}, 0.03f, Steel, {0, 0.25f, 0.02f});
    const Mesh dial = Disc(0.13f, 0.12f, Steel, {0, 0.04f, -1.14f});
    // One cable, not mirrored. Its last leg goes 0.3 in x and 0.4 in z, which is why the plug at
    // its end is turned by 37 degrees; move these points and the angle must follow.
    const Path cable = Spline({{0.3f, 0.42f, 0.6f},
                               {0.45f, 0.5f, 0.3f},
                               {0.74f, 0.22f, -0.2f},
                               {0.62f, 0.18f, -0.8f},
                               {0.55f, -0.2f, -1.05f},
                               {0.7f, -0.56f, -0.85f},
                               {1, -0.6f, -0.45f}});
    return visor.Solid(0.42f, 1.02f, 0.07f, Painted) + sensors.Moved({0, 0.17f, 0}) +
           visor.Inside(0.42f, Rubber) + OnSides(vents, {0.835f, 0, 0.66f}) +
           AroundHead(-32, {0.07f, 0.16f}, Graphite, 0.06f) +
           AroundHead(45, {0.13f, 0.4f}, Leather, 0, {.taper = RoundEnds}) + OverHead(Cloth) + dial +
           OnSides(speaker, {0.86f, -0.33f, -0.1f}) + Tube(cable, 0.026f).InSlot(Teal) +
           Block({0.09f, 0.06f, 0.2f}, 0.025f, Steel).Rotated(37, AxisY).Moved(cable.back());
}

Mesh MixedReality() {
    const Visor visor{{0.86f, 0.35f}, 3, 0.13f, 0.36f};
    const Mesh cameras = visor.OnFace(Camera(0.04f), {0.5f, -0.19f, 0.995f}) +
                         visor.OnFace(Camera(0.028f), {0.39f, -0.205f, 0.995f});
    // The copper band is lower but 0.006 thicker than the painted one, so it shows as a stripe. At
    // the rear, the smaller lift puts the cream pad on the inside of the painted shell.
    const Mesh halo = AroundHead(-35, {0.06f, 0.13f}, Painted, 0.05f) +
                      AroundHead(-35, {0.066f, 0.02f}, Copper, 0.05f) +
                      AroundHead(42, {0.16f, 0.34f}, Painted, 0.06f, {.taper = RoundEnds}) +
                      AroundHead(38, {0.12f, 0.38f}, Cream, -0.02f, {.taper = RoundEnds});
    const Mesh hub = Disc(0.19f, 0.1f, Painted) + Ring(0.205f, 0.18f, 0.07f, 0.01f).InSlot(Copper);
    // The display glass starts inside the painted solid and ends 0.04 in front of it; the chrome
    // piping covers the seam.
    return visor.Solid(0.72f, 0.96f, 0.03f, Painted) + visor.Solid(0.9f, 1, 0.05f, Display, 0.04f) +
           cameras.Paired() + visor.Piping(0.955f, {0.025f, 0.025f}, Chrome, 0.035f) +
           visor.Inside(0.72f, PaleCloth) + halo + OnSides(hub, {0.83f, 0.04f, 0.12f});
}

} // namespace

std::span<const Body> Bodies() {
    // Each logo floats 0.003 or 0.004 off its face, as at 0.954 over the Standalone front of 0.95.
    // A builder that moves that face needs a new logo place here.
    static const Body all[] = {
        {Glasses, Finish::Ceramic, "models/glasses.svg", {0.17f, {0.958f, 0.15f, 0.58f}, {0, 90, 0}}},
        {Standalone, Finish::Plastic, "", {0.3f, {0, 0.07f, 0.954f}}},
        {Tethered, Finish::Plastic, "", {0.22f, {0, -0.11f, 1.024f}}},
        {MixedReality, Finish::Metal, "models/visor.svg", {0.26f, {0.884f, 0.04f, 0.12f}, {0, 90, 0}}},
    };
    return all;
}

} // namespace corvane::ui::vr
