/*
 * Builds meshes from rings of equally many vertices that are stitched into a skin. RoundedSlab
 * stacks outlines along its bevels, Lathe turns a profile about the z axis, and Sweep places a
 * section along a path and leaves the skin to Loft. Winding decides which way a surface faces: a
 * ring must run anticlockwise seen from the next one, and a cap at the start needs its ring
 * reversed. Skins are stitched before caps are added, because StitchAll takes every vertex in the
 * mesh for part of a ring.
 */
#include "Engine/Scene3D/Solids.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace corvane {

namespace {

constexpr int BevelSegments = 5;

/// Joins two rings of `count` vertices, given by their first.
void Stitch(Mesh& mesh, std::uint32_t ring, std::uint32_t next, std::uint32_t count, int slot = 0) {
    // Each step fills the four-sided gap between two neighbouring points with two triangles. The
    // modulo joins the last point to the first, so a ring needs no repeated end point.
    for (std::uint32_t point = 0; point < count; ++point) {
        const std::uint32_t following = (point + 1) % count;
        mesh.AddTriangle({ring + point, ring + following, next + following}, slot);
        mesh.AddTriangle({ring + point, next + following, next + point}, slot);
    }
}

void StitchAll(Mesh& mesh, std::uint32_t count, int slot = 0) {
    for (std::uint32_t next = count; next < mesh.vertices.size(); next += count)
        Stitch(mesh, next - count, next, count, slot);
}

/// Fills a convex ring with triangles that face where it looks anticlockwise from.
Mesh Cap(const Path& ring) {
    Vector3 centre(0);
    Vector3 facing(0);
    for (std::size_t point = 0; point < ring.size(); ++point) {
        centre += ring[point] / float(ring.size());
        facing += glm::cross(ring[point] - ring[0], ring[(point + 1) % ring.size()] - ring[0]);
    }
    const Vector3 normal = glm::length(facing) > 0 ? glm::normalize(facing) : AxisZ;
    const auto count = std::uint32_t(ring.size());
    Mesh mesh;
    for (std::uint32_t point = 0; point < count; ++point) {
        mesh.vertices.push_back({ring[point], normal});
        // The centre is pushed after the whole ring, so its index is `count`.
        mesh.AddTriangle({count, point, (point + 1) % count});
    }
    mesh.vertices.push_back({centre, normal});
    return mesh;
}

Path Reversed(Path path) {
    std::ranges::reverse(path);
    return path;
}

// Stretches the picture over the x and y extent of the bounds, from 0 at the low side to 1 at the
// high side. Depth is ignored, so front and back points at the same x and y share a uv.
Mesh WithPictureFromFront(Mesh mesh) {
    const Bounds bounds = mesh.GetBounds();
    for (Vertex& vertex : mesh.vertices) {
        const Vector3 offset = vertex.position - bounds.low;
        vertex.uv = {offset.x / bounds.Size().x, offset.y / bounds.Size().y};
    }
    return mesh;
}

/// Adds the slab's outline at an angle along a bevel: -90 borders the back face, 90 the front.
Path AddSlabRing(Mesh& mesh, const Slab& slab, float degrees, float side) {
    // The corner that is drawn: a radius beyond half the width or height makes a pill of that radius.
    const float corner = std::min({slab.corner, slab.size.x / 2, slab.size.y / 2});
    const int segments = corner > 0.06f ? 9 : corner > 0.015f ? 6 : 3;
    const Vector2 slope = OnCircle(degrees);
    // At 0 degrees the ring has the full outline and lies one bevel short of the face; at 90 or
    // -90 it is inset by the whole bevel and lies in the face.
    const float inset = slab.bevel * (1 - slope.x);
    const float z = side * (slab.size.z / 2 - slab.bevel) + slab.bevel * slope.y;
    const Outline outline =
        RoundedRectangle(slab.size.x - 2 * inset, slab.size.y - 2 * inset, slab.corner - inset, segments);
    // A 2 by 2 rectangle with corner radius 1 is a unit circle, so its points serve as outward
    // directions. It needs the same segments as the outline, because the two are paired by index.
    const Outline outward = RoundedRectangle(2, 2, 1, segments);
    Path ring;
    for (std::size_t point = 0; point < outline.size(); ++point) {
        ring.emplace_back(outline[point].x, outline[point].y, z);
        mesh.vertices.push_back(
            {ring.back(), {outward[point].x * slope.x, outward[point].y * slope.x, slope.y}});
    }
    return ring;
}

/// Enough segments that a round piece of this radius looks round in a close view, and no more.
int SegmentsAround(float radius) {
    return radius > 0.1f ? 32 : radius > 0.05f ? 24 : radius > 0.025f ? 16 : 10;
}

// Turns the profile's direction a quarter clockwise, away from the solid on its left: going from
// (1, 0) to (1, 1) gives (1, 0, 0), straight out from the axis. Equal points give zero, which
// Lathe relies on at both ends of a profile.
Vector3 ProfileNormal(Vector2 from, Vector2 to) {
    const Vector3 normal(to.y - from.y, 0, from.x - to.x);
    return glm::length(normal) > 0 ? glm::normalize(normal) : Vector3(0);
}

void AddLatheRing(Mesh& mesh, const Outline& circle, Vector2 point, Vector3 normal) {
    for (const Vector2 around : circle)
        mesh.vertices.push_back({{around.x * point.x, around.y * point.x, point.y},
                                 {around.x * normal.x, around.y * normal.x, normal.z}});
}

// The direction between the two neighbours of a point. On an open path the indices are clamped, so
// an end uses its single neighbour; on a loop they wrap round.
Vector3 Heading(const Path& path, int index, bool loop) {
    const int count = int(path.size());
    const auto at = [&](int i) { return path[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    return glm::normalize(at(index + 1) - at(index - 1));
}

} // namespace

Mesh RoundedSlab(const Slab& wanted) {
    Slab slab = wanted;
    slab.bevel = std::min({slab.bevel, slab.size.x / 2, slab.size.y / 2, slab.size.z / 2});
    // The inset of a ring reaches the full bevel, so a smaller corner would end up with a negative
    // radius.
    slab.corner = std::max(slab.corner, slab.bevel);
    const int steps = slab.bevel > 0.015f ? BevelSegments : slab.bevel > 0.005f ? 3 : 2;
    Mesh mesh;
    std::vector<Path> rings;
    // The back runs from -90 to 0 degrees and the front from 0 to 90. With two steps that is -90,
    // -45, 0, 0, 45, 90; the two rings at 0 differ only in z, and stitching them makes the
    // straight side.
    for (const float side : {-1.0f, 1.0f})
        for (int step = 0; step <= steps; ++step)
            rings.push_back(AddSlabRing(mesh, slab, 90 * float(step) / float(steps) + 45 * (side - 1), side));
    StitchAll(mesh, std::uint32_t(rings[0].size()), slab.sideSlot);
    mesh += Cap(Reversed(rings.front())).InSlot(slab.backSlot);
    mesh += Cap(rings.back()).InSlot(slab.frontSlot);
    return WithPictureFromFront(std::move(mesh));
}

Mesh Cylinder(float radius, float depth, float bevel) {
    return RoundedSlab({{2 * radius, 2 * radius, depth}, radius, bevel});
}

Mesh Sphere(float radius) {
    std::vector<Vector2> profile;
    // Thirteen points from the back pole to the front one. Both ends lie on the axis, so the solid
    // needs no caps.
    for (int degrees = -90; degrees <= 90; degrees += 15)
        profile.push_back(OnCircle(float(degrees)) * radius);
    return Lathe(profile, 24);
}

Mesh Ring(float outerRadius, float innerRadius, float depth, float bevel) {
    // A bevel too small to see round is cut straight.
    Outline profile = RoundedRectangle(outerRadius - innerRadius, depth, bevel, bevel > 0.005f ? 3 : 1);
    // Moves the cross-section from the axis out to the middle of the band: radii 0.5 and 0.3 give
    // a width of 0.2 centred on 0.4.
    for (Vector2& point : profile)
        point.x += (outerRadius + innerRadius) / 2;
    // Lathe joins only consecutive points, so the first is repeated to close the profile.
    profile.push_back(profile.front());
    return Lathe(profile, outerRadius > 0.1f ? 48 : SegmentsAround(outerRadius));
}

Mesh Lathe(const std::vector<Vector2>& profile, int segments) {
    constexpr float SharpEdgeCosine = 0.64f;
    const Outline circle = Circle(1, segments);
    const std::size_t last = profile.size() - 1;
    Mesh mesh;
    for (std::size_t point = 0; point <= last; ++point) {
        const Vector3 before = ProfileNormal(profile[point > 0 ? point - 1 : 0], profile[point]);
        const Vector3 after = ProfileNormal(profile[point], profile[std::min(point + 1, last)]);
        // Scaling by the lengths replaces a division that would fail for a zero normal. At an end
        // of the profile both sides are 0, so the point is not sharp and takes the normal of its
        // only segment.
        const bool sharp =
            glm::dot(before, after) < SharpEdgeCosine * glm::length(before) * glm::length(after);
        const Vector3 mean = before + after == Vector3(0) ? AxisZ : glm::normalize(before + after);
        AddLatheRing(mesh, circle, profile[point], sharp ? before : mean);
        // A sharp point gets two rings in the same place, one for each normal, so that shading
        // does not blend across the edge. A right angle has cosine 0 and is split; the 15 degree
        // turns of Sphere have about 0.97 and stay smooth.
        if (sharp)
            AddLatheRing(mesh, circle, profile[point], after);
    }
    StitchAll(mesh, std::uint32_t(segments));
    return WithPictureFromFront(std::move(mesh));
}

Mesh Loft(const std::vector<Path>& rings, bool loop) {
    const auto count = std::uint32_t(rings.front().size());
    Mesh mesh;
    for (const Path& ring : rings)
        for (const Vector3 point : ring)
            mesh.vertices.push_back({point});
    StitchAll(mesh, count);
    if (loop)
        Stitch(mesh, std::uint32_t(mesh.vertices.size()) - count, 0, count);
    // The caps come after this step, so their flat normals are not smoothed into the skin. All
    // rings must have as many points as the first.
    mesh.RecalculateNormals();
    return loop ? mesh : mesh + Cap(Reversed(rings.front())) + Cap(rings.back());
}

Mesh Sweep(const Outline& section, const Path& points, const SweepOptions& options) {
    Path path = points;
    const auto same = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-5f; };
    // Repeated points could leave Heading with a zero vector to normalize. On a loop the closing
    // point goes too, since Loft joins the last ring to the first. At least two distinct points
    // must remain.
    path.erase(std::unique(path.begin(), path.end(), same), path.end());
    if (options.loop && same(path.front(), path.back()))
        path.pop_back();

    std::vector<Path> rings(path.size());
    Vector3 up = options.up;
    for (int index = 0; index < int(path.size()); ++index) {
        const Vector3 heading = Heading(path, index, options.loop);
        // `up` is carried from ring to ring and only straightened against the new heading, which
        // keeps the section from twisting. It fails where the heading runs along the previous
        // `up`, as the cross product is then zero.
        const Vector3 right = glm::normalize(glm::cross(up, heading));
        up = glm::cross(heading, right);
        // The taper goes by point number, not by distance: five points get 0, 0.25, 0.5, 0.75 and
        // 1 however they are spaced.
        const float scale = options.taper ? options.taper(float(index) / float(path.size() - 1)) : 1;
        for (const Vector2 point : section)
            rings[index].push_back(path[index] + (right * point.x + up * point.y) * scale);
    }
    return Loft(rings, options.loop);
}

Mesh Tube(const Path& path, float radius) {
    // Picks a starting `up` well away from the first segment, as Sweep requires. The path's first
    // two points must differ.
    const bool startsAlongZ = std::abs(glm::normalize(path[1] - path[0]).z) > 0.9f;
    return Sweep(Circle(radius, 10), path, {.up = startsAlongZ ? AxisY : AxisZ});
}

Mesh Lens(float radius, float height, int barrelSlot, int glassSlot) {
    const float rim = radius * 0.06f;
    const float glass = radius * 0.82f;
    const float top = height - rim / 2;
    const int segments = SegmentsAround(radius);
    // The profile goes out along the base, up the side, over a chamfer and the front rim, then
    // slopes down to the glass. For radius 1 the rim is flat from 0.94 to 0.88 and drops by 0.03
    // to the glass at 0.82. The plate closes that opening, and equal segments make their edges
    // meet.
    const Mesh barrel = Lathe({{0, 0},
                               {radius, 0},
                               {radius, height - rim},
                               {radius - rim, height},
                               {glass + rim, height},
                               {glass, top}},
                              segments);
    return barrel.InSlot(barrelSlot) + Plate(Circle(glass, segments)).Moved({0, 0, top}).InSlot(glassSlot);
}

Mesh Plate(const Outline& outline) {
    return WithPictureFromFront(Cap(ToPath(outline)));
}

Mesh Quad(float width, float height) {
    const float x = width / 2;
    const float y = height / 2;
    // Listed anticlockwise from the upper right, so that the face looks toward +z.
    return Plate({{x, y}, {-x, y}, {-x, -y}, {x, -y}});
}

} // namespace corvane
