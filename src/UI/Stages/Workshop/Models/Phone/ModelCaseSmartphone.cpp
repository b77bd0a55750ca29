/*
 * Computes the vertices of one rounded corner patch, mirrors it into eight, and joins the patches
 * with flat faces and strips. CreateShape fills the vertices corner by corner, and Triangulator
 * finds them again by index, so both must agree on the order of corners, rows and columns. Update
 * runs this only when a field has changed, and UpdateMesh then hands the result to the mesh
 * through Assemble.
 */
#include "UI/Stages/Workshop/Models/Phone/ModelCaseSmartphone.h"

#include "Engine/Scene3D/Curves.h"

namespace corvane::ui {

namespace {

// The side of each corner in x, y and z, in the order of Polarity. The corner numbers written out
// in AddFaces and AddStrips rely on this order.
const Vector3 Signs[] = {{-1, -1, -1}, {-1, 1, -1}, {1, -1, -1}, {1, 1, -1},
                         {-1, 1, 1},   {-1, -1, 1}, {1, 1, 1},   {1, -1, 1}};
constexpr int Corners = 8;

// An odd number of negative signs turns the patch inside out, so its triangles need the opposite
// winding. Corner 0 has three and is mirrored; corner 1 has two and is not.
bool IsMirrored(int corner) {
    return Signs[corner].x * Signs[corner].y * Signs[corner].z < 0;
}

class Triangulator {
public:
    explicit Triangulator(ModelCaseSmartphone::Counts counts) : columns_(counts.x), rows_(counts.y) {
        AddFaces();
        for (int row = 0; row < rows_; ++row)
            for (int column = 0; column < columns_; ++column)
                for (int corner = 0; corner < Corners; ++corner)
                    AddCell(corner, row, column);
        for (int row = 0; row < rows_; ++row)
            AddStrips(row);
    }

    std::vector<Triangle> triangles;

private:
    /// The row after the last is the corner's pole.
    std::uint32_t At(int corner, int row, int column) const {
        const int perRow = columns_ + 1;
        // A corner has rows * (columns + 1) vertices and one pole. With 6 columns and 4 rows that
        // makes 29, so corner 1 starts at 29 and the pole of corner 0 is 28 for any column.
        return corner * (rows_ * perRow + 1) + row * perRow + (row == rows_ ? 0 : column);
    }

    void Add(std::uint32_t a, std::uint32_t b, std::uint32_t c) { triangles.push_back({a, b, c}); }

    void AddFaces() {
        const auto add = [this](int row, int column, std::initializer_list<std::array<int, 3>> corners) {
            for (const auto& [a, b, c] : corners)
                Add(At(a, row, column), At(b, row, column), At(c, row, column));
        };
        // These four triangles close the two sides in x, the next four the sides in y, and the
        // last four join the poles into the two faces in z.
        add(0, 0, {{0, 5, 1}, {5, 4, 1}, {2, 3, 6}, {2, 6, 7}});
        add(0, columns_, {{1, 6, 3}, {1, 4, 6}, {2, 5, 0}, {2, 7, 5}});
        add(rows_, 0, {{0, 1, 2}, {1, 3, 2}, {4, 5, 6}, {7, 6, 5}});
    }

    void AddCell(int corner, int row, int column) {
        const auto left = At(corner, row, column);
        const auto right = At(corner, row, column + 1);
        const auto down = At(corner, row + 1, column);
        const auto downRight = At(corner, row + 1, column + 1);
        // In the last row `down` and `downRight` are both the pole, so a single triangle fills the
        // cell.
        if (row == rows_ - 1)
            return IsMirrored(corner) ? Add(left, down, right) : Add(down, left, right);
        IsMirrored(corner) ? Add(right, left, downRight) : Add(left, right, downRight);
        IsMirrored(corner) ? Add(downRight, left, down) : Add(left, downRight, down);
    }

    void AddStrips(int row) {
        // Each pair differs only in y, so the strip bridges the gap between two corners on the
        // same side in x.
        for (const auto& [a, b] : {std::pair{0, 1}, {3, 2}, {4, 5}, {7, 6}}) {
            Add(At(a, row, 0), At(b, row + 1, 0), At(a, row + 1, 0));
            Add(At(a, row, 0), At(b, row, 0), At(b, row + 1, 0));
        }
        const auto here = [&](int corner) { return At(corner, row, columns_); };
        const auto next = [&](int corner) { return At(corner, row + 1, columns_); };
        // From here on the strips run in x, from corner 0 to 2 and from 1 to 3.
        Add(here(0), next(0), here(2));
        row == rows_ - 1 ? Add(here(2), next(0), next(2)) : Add(next(0), next(2), here(2));
        Add(here(3), next(1), here(1));
        Add(next(3), next(1), here(3));
    }

    int columns_;
    int rows_;
};

} // namespace

ModelCaseSmartphone::ModelCaseSmartphone() : MeshObject([this] { return Assemble(); }, Materials(1)) {}

void ModelCaseSmartphone::CreateShape(Vector3 center, Vector3 volume, Vector2 radii, Counts counts) {
    counts = {std::max(counts.x, 1), std::max(counts.y, 1)};
    // A corner reaches radii.x in x and y but radii.y in z, so the edge toward the faces can have
    // its own rounding.
    const Vector3 reach(radii.x, radii.x, radii.y);
    const Vector3 core = (volume - reach) / 2.0f;
    vertices.clear();
    for (const Vector3 sign : Signs) {
        for (int row = 0; row < counts.y; ++row) {
            const Vector2 lift = OnCircle(90 * float(row) / float(counts.y));
            // Going up the rows, the arc shrinks by lift.x while z rises by lift.y, until only the
            // pole is left, which is added once after the loop.
            for (const Vector3 around : Arc({lift.x, lift.x}, 0, 90, counts.x))
                vertices.push_back(center + (core + reach * (around + AxisZ * lift.y)) * sign);
        }
        vertices.push_back(center + (core + reach * AxisZ) * sign);
    }
    triangles = Triangulator(counts).triangles;
}

void ModelCaseSmartphone::Update() {
    const std::tuple wanted(caseVolume, radius, partsCount);
    // `built_` starts empty and so differs from any wanted value, which makes the first call
    // build.
    if (std::exchange(built_, wanted) == wanted)
        return;
    CreateShape(Vector3(0), caseVolume, radius, partsCount);
    UpdateMesh();
}

Mesh ModelCaseSmartphone::Assemble() const {
    Mesh mesh{{}, {triangles}};
    for (const Vector3 position : vertices)
        mesh.vertices.push_back({position});
    // The vertices carry only positions, so the normals have to be worked out from the triangles.
    mesh.RecalculateNormals();
    return mesh;
}

} // namespace corvane::ui
