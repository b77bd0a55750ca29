/*
 * Builds and reshapes meshes whose triangles refer to vertices by index. Joining two meshes
 * therefore shifts indices, and extracting a slot renumbers them. Most operations work on a copy
 * and leave the source alone. Those that turn or stretch a solid also carry its normals along at
 * unit length, and Scaled reverses the triangles when it mirrors.
 */
#include "Engine/Scene3D/Mesh.h"

#include <glm/gtc/quaternion.hpp>

namespace corvane {

namespace {

Vector3 Direction(Vector3 vector) {
    const float length = glm::length(vector);
    // A zero vector has no direction, and dividing by its length would give NaN.
    return length > 0 ? vector / length : AxisZ;
}

/// Where a surface's normal points after the surface was stretched by a matrix that may be singular.
Vector3 CarryNormal(const glm::mat3& stretch, Vector3 normal) {
    // The cofactor matrix equals the inverse transpose times the determinant. It needs no
    // division, so a stretch that flattens the surface still gives a usable result.
    const glm::mat3 cofactors(glm::cross(stretch[1], stretch[2]), glm::cross(stretch[2], stretch[0]),
                              glm::cross(stretch[0], stretch[1]));
    return Direction(cofactors * normal);
}

} // namespace

void Mesh::AddTriangle(Triangle triangle, int slot) {
    // Adding to slot 2 of an empty mesh also creates the empty slots 0 and 1.
    if (slot >= int(triangles.size()))
        triangles.resize(slot + 1);
    triangles[slot].push_back(triangle);
}

Mesh& Mesh::operator+=(const Mesh& other) {
    // Taken before the insertion, as the offset for the new indices: after 4 existing vertices,
    // triangle 0, 1, 2 becomes 4, 5, 6. `other` must not be this mesh, since a vector cannot
    // insert its own range.
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    triangles.resize(std::max(triangles.size(), other.triangles.size()));
    for (std::size_t slot = 0; slot < other.triangles.size(); ++slot)
        for (const auto& [a, b, c] : other.triangles[slot])
            triangles[slot].push_back({first + a, first + b, first + c});
    return *this;
}

Mesh Mesh::Moved(Vector3 offset) const {
    Mesh mesh = *this;
    for (Vertex& vertex : mesh.vertices)
        vertex.position += offset;
    return mesh;
}

Mesh Mesh::Rotated(float degrees, Vector3 axis) const {
    // The axis may have any length but zero. A rotation preserves lengths, so the normals need no
    // rescaling.
    const glm::mat3 turn = glm::mat3_cast(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
    Mesh mesh = *this;
    for (Vertex& vertex : mesh.vertices)
        vertex = {turn * vertex.position, turn * vertex.normal, vertex.uv};
    return mesh;
}

Mesh Mesh::Scaled(Vector3 factors) const {
    Mesh mesh = *this;
    for (Vertex& vertex : mesh.vertices)
        vertex = {vertex.position * factors, Direction(vertex.normal / factors), vertex.uv};
    // One or three negative factors mirror the solid and make its triangles clockwise, so two
    // corners are swapped back. Two negative factors amount to a half turn and need no swap.
    if (factors.x * factors.y * factors.z < 0)
        for (auto& ofSlot : mesh.triangles)
            for (Triangle& triangle : ofSlot)
                std::swap(triangle[1], triangle[2]);
    return mesh;
}

Mesh Mesh::Paired() const {
    return *this + Scaled({-1, 1, 1});
}

Mesh Mesh::Deformed(const std::function<Vector3(Vector3)>& move) const {
    constexpr float Step = 0.001f;
    Mesh mesh = *this;
    for (Vertex& vertex : mesh.vertices) {
        const Vector3 moved = move(vertex.position);
        // Estimates how the surface stretches along each axis from a point a small step away.
        // `move` is thus called four times per vertex, also at points slightly outside the solid.
        const auto slope = [&](Vector3 axis) { return (move(vertex.position + axis * Step) - moved) / Step; };
        vertex = {moved, CarryNormal({slope(AxisX), slope(AxisY), slope(AxisZ)}, vertex.normal), vertex.uv};
    }
    return mesh;
}

Mesh Mesh::InSlot(int slot) const {
    Mesh mesh{vertices, std::vector<std::vector<Triangle>>(slot + 1)};
    for (const auto& ofSlot : triangles)
        mesh.triangles[slot].insert(mesh.triangles[slot].end(), ofSlot.begin(), ofSlot.end());
    return mesh;
}

Mesh Mesh::Slot(int slot) const {
    constexpr auto Unused = std::uint32_t(-1);
    // Throws std::out_of_range if the mesh has no such slot.
    Mesh mesh{{}, {triangles.at(slot)}};
    std::vector<std::uint32_t> renumbered(vertices.size(), Unused);
    for (Triangle& triangle : mesh.triangles[0])
        for (std::uint32_t& index : triangle) {
            // The first use of a vertex copies it and gives it the next number. Triangles 7, 3, 9
            // and 9, 3, 5 become 0, 1, 2 and 2, 1, 3.
            if (renumbered[index] == Unused) {
                renumbered[index] = std::uint32_t(mesh.vertices.size());
                mesh.vertices.push_back(vertices[index]);
            }
            index = renumbered[index];
        }
    return mesh;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices)
        vertex.normal = Vector3(0);
    for (const auto& ofSlot : triangles)
        for (const Triangle& triangle : ofSlot) {
            const auto corner = [&](int index) { return vertices[triangle[index]].position; };
            // The cross product is left at its full length, twice the triangle's area, so larger
            // triangles weigh more in the mean. Vertices that share a position but not an index
            // are averaged apart, which keeps an edge between them sharp.
            const Vector3 weighted = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            for (const std::uint32_t index : triangle)
                vertices[index].normal += weighted;
        }
    for (Vertex& vertex : vertices)
        vertex.normal = Direction(vertex.normal);
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty())
        return {};
    // Starting from a real vertex matters: a zero box would stretch the bounds of a distant mesh
    // to the origin.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds = {glm::min(bounds.low, vertex.position), glm::max(bounds.high, vertex.position)};
    return bounds;
}

} // namespace corvane
