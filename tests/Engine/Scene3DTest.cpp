/*
 * Checks the solid builders by integrating over their triangles, and checks how a scene of models
 * becomes a draw list. Measure reduces a mesh to a volume, a closing error and a count of bad
 * normals, which one table compares with volumes known from geometry. The fixture hangs one shaped
 * part under a group shifted to x = 1, and the part's shape function counts its own calls, so a
 * test can tell a rebuilt mesh from a reused one.
 */
#include "Engine/Scene3D/DrawList.h"
#include "Engine/Scene3D/Solids.h"
#include "support/TestWorld.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <numbers>

namespace corvane {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

struct Survey {
    /// Positive if the triangles face outward.
    float volume = 0;
    /// The triangles' areas as vectors, which cancel out on a closed surface.
    Vector3 opening{0};
    // Counted per triangle corner, so a vertex shared by several triangles can count more than
    // once.
    int normalsAgainstTheirFace = 0;
};

// Sums the signed tetrahedra between the origin and each triangle. On a closed surface the parts
// outside the solid cancel, so the origin may lie anywhere.
Survey Measure(const Mesh& solid) {
    const Mesh mesh = solid.InSlot(0);
    Survey survey;
    for (const Triangle& triangle : mesh.triangles[0]) {
        const auto corner = [&](int index) { return mesh.vertices[triangle[index]].position; };
        const Vector3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.0f;
        survey.volume += glm::dot(corner(0), area) / 3;
        survey.opening += area;
        // Slivers are skipped before normalize could divide by zero. The limit of 0.7 allows about
        // 45 degrees for smooth shading, and the negated comparison also counts a NaN normal.
        for (const auto index : triangle)
            survey.normalsAgainstTheirFace +=
                glm::length(area) > 1e-5f &&
                !(glm::dot(mesh.vertices[index].normal, glm::normalize(area)) > 0.7f);
    }
    return survey;
}

TEST(Solids, AreClosedFaceOutwardAndHaveTheirVolume) {
    const Mesh slab = RoundedSlab({{2, 3, 1}, 0.1f, 0.05f, 1, 2});
    // Moves z by x, which has determinant 1 and so keeps the volume at 6.
    const auto shear = [](Vector3 point) { return point + AxisZ * point.x; };
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"slab", slab, 6},
        {"slab with too large radii", RoundedSlab({{2, 2, 2}, 9, 9}), 4 * Pi / 3},
        {"mirrored and turned", slab.Scaled({-2, 1, 1}).Rotated(70, {1, 1, 0}), 12},
        {"sheared", slab.Deformed(shear), 6},
        {"cylinder", Cylinder(1, 2), 2 * Pi},
        {"sphere", Sphere(1), 4 * Pi / 3},
        {"ring", Ring(2, 1, 1, 0.05f), 3 * Pi},
        {"lathe with sharp edges", Lathe({{0, 0}, {1, 0}, {0, 3}}), Pi},
        {"lens", Lens(1, 2, 0, 1), 2 * Pi},
        {"sweep", Sweep(Circle(1, 32), Spline({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}})), 3 * Pi},
        {"loop", Sweep(Circle(0.5f, 32), Arc({2, 2}, 0, 360, 48), {.loop = true}), Pi * Pi},
    };
    for (const auto& [name, mesh, volume] : cases) {
        const Survey survey = Measure(mesh);
        // Facets and rounded edges cost a little volume: a 32-sided polygon fills about 99.4% of
        // its circle. An inside-out mesh has a negative volume and fails by far.
        EXPECT_NEAR(survey.volume, volume, volume * 0.04f) << name;
        EXPECT_LT(glm::length(survey.opening), 1e-3f) << name;
        EXPECT_EQ(survey.normalsAgainstTheirFace, 0) << name;
    }
}

// The group must be declared before the part that is added to it.
struct Scene3D : testing::Test, test::TestWorld {
    Model3D& model = Scene().Add<Model3D>("model");
    Object3D& group = model.Add<Object3D>("group", Vector3(1, 0, 0));
    int builds = 0;
    ShapedObject& part = group.Add<ShapedObject>(
        "part", std::vector<std::string>{"Width"},
        [this](const ShapedObject::Shapes& shapes) { return ++builds, Quad(1 + shapes[0], 1); },
        MeshObject::Materials(1));
};

TEST_F(Scene3D, BuildsAMeshOnlyWhenItIsDrawnAfterARealChange) {
    part.SetBlendShapeWeight(0, 20);
    part.SetBlendShapeWeight(0, 50);
    EXPECT_EQ(builds, 0);
    // A weight of 50 reaches the shape function as 0.5, which makes the quad 1 + 0.5 wide.
    EXPECT_FLOAT_EQ(DrawList(model, Drawing::Live).at(0).mesh->GetBounds().Size().x, 1.5f);
    part.SetBlendShapeWeight(0, 50);
    part.SetColor(0, {1, 0, 0});
    DrawList(model, Drawing::Live);
    EXPECT_EQ(builds, 1);
}

TEST_F(Scene3D, ATwinDrawsTheSameMeshUnderItsOwnTransform) {
    part.SetLocalPosition({0, 0, 1});
    model.Add<Twin>("twin", part).SetYaw(90);
    const std::vector<Drawn> list = DrawList(model, Drawing::Live);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].mesh, list[1].mesh);
    EXPECT_EQ(Vector3(list[0].transform[3]), Vector3(1, 0, 1));
    // Clockwise from above, what faced the viewer goes to the left.
    EXPECT_NEAR(list[1].transform[3].x, -1, 1e-5f);
}

TEST_F(Scene3D, TransientObjectsNeverSpoilAStillPicture) {
    std::vector<bool> changes;
    Subscription watching = model.LookChanged.Add([&](bool lasting) { changes.push_back(lasting); });
    const std::size_t before = StillKey(model);
    part.SetColor(0, {1, 0, 0});
    EXPECT_EQ(changes, std::vector{true});
    EXPECT_NE(StillKey(model), before);

    group.SetTransient(true);
    // Emptied after SetTransient, so that only the colour change is judged.
    changes.clear();
    part.SetColor(0, {0, 1, 0});
    watching.Cancel();
    EXPECT_EQ(changes, std::vector{false});
    EXPECT_TRUE(DrawList(model, Drawing::Still).empty());
    EXPECT_EQ(DrawList(model, Drawing::Live).size(), 1u);
}

} // namespace
} // namespace corvane
