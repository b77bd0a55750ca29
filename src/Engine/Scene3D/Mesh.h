// Triangles sorted into material slots, and the operations that assemble a part from simple solids.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Scene3D/Vector3.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace corvane {

struct Vertex {
    Vector3 position{0};
    Vector3 normal{0};
    /// Where a picture lies on the surface: (0, 0) is its bottom left corner.
    Vector2 uv;
};

/// Anticlockwise seen from outside.
using Triangle = std::array<std::uint32_t, 3>;

struct Bounds {
    Vector3 low{0};
    Vector3 high{0};

    Vector3 Size() const { return high - low; }
    Vector3 Centre() const { return (low + high) / 2.0f; }
};

/// The operations return a changed copy, so they chain: `Cylinder(1, 2).Rotated(90, AxisX).InSlot(1)`.
struct Mesh {
    std::vector<Vertex> vertices;
    /// One list for each material slot.
    std::vector<std::vector<Triangle>> triangles;

    void AddTriangle(Triangle triangle, int slot = 0);
    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh first, const Mesh& second) { return std::move(first += second); }

    Mesh Moved(Vector3 offset) const;
    /// Anticlockwise seen from the tip of the axis.
    Mesh Rotated(float degrees, Vector3 axis) const;
    /// A negative factor mirrors.
    Mesh Scaled(Vector3 factors) const;
    /// Itself and its mirror image across x = 0.
    Mesh Paired() const;
    /// Moves every point by a smooth function, to bend or taper a solid. The normals follow.
    Mesh Deformed(const std::function<Vector3(Vector3)>& move) const;
    /// With all its triangles in one slot.
    Mesh InSlot(int slot) const;
    /// Only the triangles of one slot, as slot 0, with only their vertices.
    Mesh Slot(int slot) const;

    /// Gives each vertex the mean direction of the triangles that meet in it.
    void RecalculateNormals();
    Bounds GetBounds() const;
};

} // namespace corvane
