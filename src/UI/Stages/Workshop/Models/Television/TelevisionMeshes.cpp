/*
 * Builds the television's body and its stands from slabs, blocks and swept outlines, with a
 * material slot for each piece. Width, Height and Depth turn a shape value into measures, and Body
 * derives its bezel, glass and housing from them. The model places its parts with the same
 * functions, so a change to a formula moves both together. Stands are modelled around the body's
 * lower front edge as origin, with the floor at y = -StandHeight.
 */
#include "UI/Stages/Workshop/Models/Television/TelevisionMeshes.h"

#include "Engine/Scene3D/Solids.h"
#include "UI/Stages/Workshop/Models/Trim.h"

#include <cmath>

namespace corvane::ui::television {

using namespace trim;

namespace {

/// In the order of `TelevisionPart`.
enum PartSlot { Frame = Painted, BackCover, Foot };

/// The housing of the electronics, with its vents, sockets and mounting holes. It faces +z.
Mesh Housing(Vector2 size, float depth) {
    // The slab is twice as thick as `depth` because Body sinks its inner half into the shell; the
    // details go on the outer face at z = `depth`.
    const Mesh housing =
        RoundedSlab({{size.x, size.y, 2 * depth}, 0.1f, depth, BackCover, BackCover, BackCover});
    const Mesh vents = Row(Block({0.014f, 0.09f, 0.006f}, 0.007f, Rubber), 24, AxisX * (size.x / 32));
    // Two holes at y = 0.13 and -0.13, mirrored in x, make a pattern of four.
    const Mesh holes = Row(Disc(0.018f, 0.008f, Steel, {0.2f, 0, 0}), 2, AxisY * 0.26f).Paired();
    const Mesh sockets = Block({0.16f, 0.3f, 0.008f}, 0.02f, Rubber) +
                         Row(Block({0.08f, 0.028f, 0.014f}, 0.006f, Steel), 4, AxisY * 0.065f);
    const Mesh details = vents.Moved({0, size.y / 2 - 0.14f, 0}) + holes.Moved({0, -0.07f, 0}) +
                         sockets.Moved({size.x / 2 - 0.2f, -0.07f, 0});
    return housing + details.Moved({0, 0, depth});
}

/// The frame is the front half, so that the back cover's colour shows from the side.
Mesh Shell(Vector3 size) {
    // Both halves are 0.55 of the depth, with centres 0.225 off the middle. They overlap by a
    // tenth, so no gap opens, and still end at exactly half the depth.
    const auto half = [&](float inset, int slot) {
        const Vector3 own{size.x - inset, size.y - inset, size.z * 0.55f};
        return RoundedSlab({own, 0.012f + size.z * 0.15f, 0.004f + size.z * 0.08f}).InSlot(slot);
    };
    const Vector3 apart = AxisZ * (size.z * 0.225f);
    return half(0, Frame).Moved(apart) + half(0.012f, BackCover).Moved(-apart);
}

/// Lays a mesh that faces +z on the floor.
Mesh OnFloor(const Mesh& mesh, float thickness) {
    return mesh.Rotated(-90, AxisX).Moved({0, thickness / 2 - StandHeight, 0});
}

Mesh Feet() {
    const Path arch = Spline({{0.7f, 0.012f - StandHeight, 0.27f},
                              {0.63f, -0.07f, 0.08f},
                              {0.6f, -0.01f, -0.03f},
                              {0.63f, -0.07f, -0.14f},
                              {0.7f, 0.012f - StandHeight, -0.33f}});
    const Mesh foot = Sweep(RoundedRectangle(0.03f, 0.055f, 0.012f, 3), arch, {.up = AxisX}).InSlot(Foot);
    return (foot + Block({0.07f, 0.06f, 0.04f}, 0.01f, Foot, {0.6f, 0, -0.03f})).Paired();
}

Mesh Pedestal() {
    // The column spans y = -0.19 to 0.31: its foot is buried in the plate, whose top is at -0.17,
    // and its upper part stands behind the body.
    return OnFloor(Block({0.95f, 0.52f, 0.03f}, 0.08f, Foot, {0, 0.04f, 0}), 0.03f) +
           Block({0.26f, 0.5f, 0.06f}, 0.02f, Foot, {0, 0.26f - StandHeight, -0.075f});
}

/// A crescent that sweeps forward from a slim neck.
Mesh Crescent() {
    const auto pointed = [](float along) { return 0.45f + 0.55f * std::sin(along * 3.1416f); };
    const Mesh bow =
        Sweep(RoundedRectangle(0.15f, 0.05f, 0.024f, 4), Arc({0.82f, 0.52f}, 8, 172, 40), {.taper = pointed});
    // The neck starts where the bow's middle ends up: y = 0.52 - 0.35 = 0.17 in the arc turns into
    // z = -0.17 on the floor.
    const Path neck = Spline(
        {{0, 0.02f - StandHeight, -0.17f}, {0, -0.06f, -0.12f}, {0, 0.08f, -0.07f}, {0, 0.3f, -0.06f}});
    return OnFloor(bow.Moved({0, -0.35f, 0}).InSlot(Foot), 0.05f) +
           Sweep(RoundedRectangle(0.05f, 0.13f, 0.024f, 4), neck, {.up = AxisX}).InSlot(Foot);
}

} // namespace

float Width(float diagonal) {
    return std::lerp(2.15f, 3.0f, diagonal);
}

float Height(float diagonal) {
    return Width(diagonal) * 0.575f;
}

// Linear, so that the model can shift the body in step with the weight. It crosses zero near 0.17,
// and the thinnest level uses 0.34.
float Depth(float thickness) {
    return std::lerp(-0.04f, 0.2f, thickness);
}

Mesh Body(float diagonal, float thickness) {
    const Vector3 size{Width(diagonal), Height(diagonal), Depth(thickness)};
    const float front = size.z / 2;
    // The bezel grows with the depth: 0.068 at a depth of 0.2, and about 0.02 at 0.042.
    const float bezel = 0.008f + size.z * 0.3f;
    const Vector2 glass{size.x - 2 * bezel, size.y - 2 * bezel};
    const Mesh housing = Housing({size.x * 0.72f, size.y * 0.66f}, 0.015f + size.z * 0.22f);
    const Mesh standby =
        Block({0.16f, 0.022f, 0.03f}, 0.01f, Frame) + Block({0.06f, 0.007f, 0.034f}, 0.003f, Led);
    // Gloss and picture lie 0.002 and 0.004 in front of the shell, so that the flat layers don't
    // flicker through one another. The smaller picture leaves a dark rim of 0.01.
    return Shell(size) +
           housing.Rotated(180, AxisY).Moved({0, -size.y * 0.1f, -front + std::min(size.z * 0.1f, 0.01f)}) +
           Quad(glass.x, glass.y).Moved({0, 0, front + 0.002f}).InSlot(Gloss) +
           Quad(glass.x - 0.02f, glass.y - 0.02f).Moved({0, 0, front + 0.004f}).InSlot(Display) +
           standby.Moved({0, -size.y / 2 - 0.006f, front - 0.015f});
}

// `index` must be 0 to 2, as it isn't checked here. The order of the table decides which stand a
// design's type shows.
Mesh Stand(int index) {
    constexpr Mesh (*Stands[StandCount])() = {Feet, Pedestal, Crescent};
    return Stands[index]();
}

} // namespace corvane::ui::television
