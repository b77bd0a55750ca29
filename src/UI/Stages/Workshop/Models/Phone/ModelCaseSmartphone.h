// A rounded box of eight corner patches, made from its fields each frame. It is open along some borders.
#pragma once

#include "Engine/Scene3D/MeshObject.h"

namespace corvane::ui {

class ModelCaseSmartphone : public MeshObject {
public:
    /// The corners, in the order of their vertices.
    enum Polarity {
        TopForwardLeft,
        TopForwardRight,
        TopBackLeft,
        TopBackRight,
        BottomBackLeft,
        BottomBackRight,
        BottomForwardLeft,
        BottomForwardRight
    };

    struct Counts {
        /// Segments of a corner's arc seen from the front.
        int x = 6;
        /// Rows from a corner's side to its face.
        int y = 4;

        bool operator==(const Counts&) const = default;
    };

    ModelCaseSmartphone();

    /// Fills `vertices` and `triangles`. Counts below 1 are taken as 1.
    void CreateShape(Vector3 center, Vector3 volume, Vector2 radii, Counts counts);
    /// Shows `vertices` and `triangles`.
    void UpdateMesh() { Rebuild(); }

    Vector3 caseVolume{0.7f, 1.5f, 0.06f};
    /// Seen from the front (x), and toward the faces (y).
    Vector2 radius{0.1f, 0.03f};
    Counts partsCount;

    std::vector<Vector3> vertices;
    std::vector<Triangle> triangles;

protected:
    void Update() override;

private:
    Mesh Assemble() const;

    std::optional<std::tuple<Vector3, Vector2, Counts>> built_;
};

} // namespace corvane::ui
