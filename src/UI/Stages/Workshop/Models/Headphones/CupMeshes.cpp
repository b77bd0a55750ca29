// The three layers of an ear cup: cushion, centre piece and back cover.
#include "Engine/Scene3D/Solids.h"
#include "UI/Stages/Workshop/Models/Headphones/HeadphonesMeshes.h"
#include "UI/Stages/Workshop/Models/Trim.h"

#include <cmath>

namespace corvane::ui::headphones {

using namespace trim;

namespace {

// A profile point's x is its distance from the cup's axis and its y the height along z.
Mesh Turned(const std::vector<Vector2>& profile, int slot, int segments = 48) {
    return Lathe(profile, segments).InSlot(slot);
}

Mesh Hoop(float radius, float width, float depth, float z, int slot) {
    return Ring(radius, radius - width, depth, std::min(width, depth) / 2).Moved({0, 0, z}).InSlot(slot);
}

/// The cloth over the driver, seen through the cushion's opening.
Mesh Liner(int slot) {
    // The radius exceeds the pads' openings, which are 0.18 to 0.21, so the edge of the cloth
    // stays hidden under the cushion.
    return Disc(0.3f, 0.03f, slot, {0, 0, -0.015f});
}

Mesh Pad(float radius, float width, float depth, int slot) {
    // Moving down by half the depth lets a thicker pad grow towards the head, while its other face
    // stays 0.01 inside the centre piece.
    return Hoop(radius, width, depth, 0.01f - depth / 2, slot);
}

/// A pad that is stitched into `count` pillows.
Mesh Quilted(int count, float stitch, int slot) {
    // The sine is 0 at each seam, where the section shrinks to 1 - stitch, and full halfway
    // between. With 12 pillows and a stitch of 0.2 the factor is 0.8 at t = 1/12 and 1 at t =
    // 1/24. Both ends of the loop fall on a seam, so they meet without a step.
    const auto swell = [=](float t) {
        return 1 - stitch + stitch * std::abs(std::sin(t * float(count) * 3.1416f));
    };
    // Six points for each pillow put a point of the circle on every seam.
    const Mesh ring = Sweep(RoundedRectangle(0.2f, 0.23f, 0.1f, 4), ToPath(Circle(0.3f, count * 6)),
                            {.loop = true, .taper = swell});
    return ring.Moved({0, 0, -0.1f}).InSlot(slot);
}

/// A drum from z = 0 to the cup's depth, with its radius at even steps of the way.
Mesh Drum(std::initializer_list<float> radii, int slot) {
    Path wall;
    // The size of the wall so far is the index of the radius: the second of six lies at 0.17 * 1 /
    // 5 = 0.034. It takes at least two radii, as a single one would divide zero by zero.
    for (const float radius : radii)
        wall.emplace_back(radius, CupDepth * float(wall.size()) / float(radii.size() - 1), 0);
    std::vector<Vector2> profile{{0, 0}};
    for (const Vector3 point : Spline(wall, 3))
        profile.push_back({point.x, point.y});
    // Together with the first point on the axis this closes both flat ends of the drum.
    profile.push_back({0, CupDepth});
    return Turned(profile, slot);
}

Mesh Straight(int slot) {
    return Drum({0.355f, 0.37f, 0.37f, 0.37f, 0.365f, 0.335f}, slot);
}

Mesh Barrel(int slot) {
    // The last radius, 0.315, is close to that of the back covers, so the drum runs into them
    // without a wide ledge.
    return Drum({0.35f, 0.372f, 0.378f, 0.37f, 0.35f, 0.315f}, slot);
}

Mesh Ribs(int count, float width, int slot) {
    // Each rib spans radii 0.351 to 0.381, so it is rooted in the wall of 0.37 and stands out by
    // about 0.011.
    return Wheel(Block({0.03f, width, 0.12f}, 0.008f, slot, {CupRadius - 0.004f, 0, 0.08f}), count);
}

/// `fullness` 1 is half an ellipsoid; less has a flatter top and fuller shoulders.
Mesh Dome(float radius, float height, float fullness, int slot) {
    std::vector<Vector2> profile{{0, 0}};
    // The loop stops short of 90 degrees, where rounding can make the cosine slightly negative and
    // a fractional power of it not a number. The tip is added exactly instead. At 45 degrees a
    // fullness of 0.5 turns 0.71 into 0.84, which pushes the shoulder outwards.
    for (int degrees = 0; degrees < 90; degrees += 9) {
        const Vector2 point = OnCircle(float(degrees));
        profile.push_back({radius * std::pow(point.x, fullness), height * std::pow(point.y, fullness)});
    }
    profile.push_back({0, height});
    return Turned(profile, slot);
}

Mesh Lid(int slot) {
    return Dome(0.31f, 0.05f, 0.45f, slot);
}

Mesh Medal(float radius, float z, int slot) {
    // The height `z` is that of the medal's base, which should be sunk into what lies below: from
    // 0.035 on a lid 0.05 high, the top comes to 0.06.
    return Dome(radius, 0.025f, 0.5f, slot).Moved({0, 0, z});
}

Mesh Spokes(int count, int slot) {
    // The spokes run from radius 0.05 to 0.29. In the cover that uses them, the medal hides their
    // inner ends and the hoop their outer ones.
    return Wheel(Block({0.24f, 0.035f, 0.03f}, 0.01f, slot, {0.17f, 0, 0.05f}), count);
}

/// Flat faces that each catch the light by themselves.
Mesh Gem(int slot) {
    const Mesh cut = Lathe({{0, 0}, {0.315f, 0}, {0.3f, 0.04f}, {0.19f, 0.11f}, {0, 0.125f}}, 10);
    Mesh facets;
    for (const Triangle& triangle : cut.triangles[0]) {
        const auto first = std::uint32_t(facets.vertices.size());
        // Every triangle gets its own copies of its corners. With shared vertices the normals
        // would be averaged across the edges and the facets would look round.
        for (const std::uint32_t corner : triangle)
            facets.vertices.push_back(cut.vertices[corner]);
        facets.AddTriangle({first, first + 1, first + 2}, slot);
    }
    facets.RecalculateNormals();
    return facets;
}

} // namespace

Variants Cushions() {
    // The table is static because the returned span only points into it. The place in the list is
    // the variant's number, so reordering entries changes what existing levels show.
    static constexpr Mesh (*All[])() = {
        [] { return Pad(0.35f, 0.17f, 0.13f, Rubber) + Liner(Cloth); },
        [] { return Pad(0.38f, 0.18f, 0.18f, Cloth) + Liner(Rubber); },
        [] { return Pad(0.41f, 0.2f, 0.22f, Leather) + Liner(Teal); },
        [] { return Pad(0.39f, 0.19f, 0.2f, PaleCloth) + Liner(Cloth); },
        [] {
            return Pad(0.4f, 0.2f, 0.11f, Teal) + Hoop(0.39f, 0.19f, 0.14f, -0.15f, Leather) + Liner(Cloth);
        },
        [] { return Pad(0.41f, 0.2f, 0.22f, Tan) + Liner(Rubber); },
        [] { return Quilted(12, 0.2f, Leather) + Liner(Grille); },
        [] { return Pad(0.42f, 0.21f, 0.24f, Cream) + Liner(Tan); },
        [] { return Quilted(16, 0.16f, Tan) + Liner(Grille); },
        [] {
            return Quilted(10, 0.18f, Cream) + Hoop(0.395f, 0.04f, 0.035f, -0.01f, Copper) + Liner(Copper);
        },
    };
    return All;
}

Variants CentrePieces() {
    static constexpr Mesh (*All[])() = {
        [] { return Barrel(Graphite); },
        [] { return Straight(Gloss); },
        [] { return Barrel(Pearl); },
        [] { return Straight(Graphite) + Ribs(28, 0.035f, Graphite); },
        [] { return Barrel(Teal); },
        [] { return Straight(Steel); },
        [] { return Straight(Gloss) + Hoop(0.372f, 0.04f, 0.025f, 0.15f, Led); },
        [] { return Barrel(Carbon) + Hoop(0.35f, 0.04f, 0.03f, 0.16f, Chrome); },
        [] { return Straight(Steel) + Ribs(44, 0.022f, Chrome); },
        [] { return Barrel(Copper) + Hoop(0.385f, 0.04f, 0.03f, 0.02f, Gloss); },
    };
    return All;
}

Variants BackCovers() {
    // Heights here start from 0 at the back of the centre piece; OnBothBacks adds CupDepth when it
    // places the cover.
    static constexpr Mesh (*All[])() = {
        [] { return Lid(Graphite) + Medal(0.12f, 0.035f, Steel); },
        [] { return Dome(0.315f, 0.12f, 0.9f, Gloss); },
        [] { return Dome(0.315f, 0.1f, 0.65f, Pearl); },
        [] {
            return Lid(Rubber) +
                   Row(Block({0.36f, 0.035f, 0.03f}, 0.02f, Steel, {0, 0, 0.05f}), 5, AxisY * 0.07f);
        },
        [] { return Lid(Teal) + Hoop(0.21f, 0.03f, 0.03f, 0.05f, Pearl) + Medal(0.08f, 0.04f, Pearl); },
        [] { return Dome(0.29f, 0.07f, 0.8f, Grille) + Hoop(0.32f, 0.045f, 0.06f, 0.02f, Chrome); },
        [] {
            return Lid(Gloss) + Spokes(7, Steel) + Hoop(0.315f, 0.04f, 0.07f, 0.035f, Steel) +
                   Medal(0.09f, 0.06f, Teal);
        },
        [] { return Lid(Carbon) + Hoop(0.22f, 0.025f, 0.025f, 0.05f, Led) + Medal(0.13f, 0.04f, Gloss); },
        [] { return Gem(Chrome); },
        [] {
            return Lid(Pearl) + Hoop(0.32f, 0.035f, 0.05f, 0.02f, Copper) + Medal(0.17f, 0.04f, Copper) +
                   Medal(0.06f, 0.055f, Gloss);
        },
    };
    return All;
}

} // namespace corvane::ui::headphones
