/*
 * Builds one small rounded case and compares its mesh with points and triangles worked out by
 * hand. The fields are set after a first frame, so the second frame has to rebuild the mesh from
 * them.
 */
#include "UI/Stages/Workshop/Models/Phone/ModelCaseSmartphone.h"
#include "support/TestWorld.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <set>

namespace corvane::ui {
namespace {

TEST(ModelCaseSmartphone, FollowsItsFieldsWithTrianglesThatAllWindOneWay) {
    test::TestWorld world;
    auto& shape = world.Scene().Add<ModelCaseSmartphone>("case");
    world.Frame();
    shape.caseVolume = {10, 20, 2};
    shape.radius = {2, 0.5f};
    shape.partsCount = {3, 2};
    world.Frame();

    // Eight corners of nine vertices: two rings of four, for three segments, and one tip.
    ASSERT_EQ(shape.GetMesh()->vertices.size(), 72u);
    ASSERT_EQ(shape.triangles.size(), 108u);
    // The corner's centre lies half a radius inside the volume: x is -5 + 1 = -4 and z is -1 +
    // 0.25 = -0.75. Vertex 0 is a full radius out, at x = -6. Vertex 4 is 45 degrees on: -4 - 2 *
    // 0.7071 = -5.4142 and -0.75 - 0.5 * 0.7071 = -1.1036. Vertex 8 is the tip, at z = -1.25.
    for (const auto& [index, position] : {std::pair{0, Vector3(-6, -9, -0.75f)},
                                          {3, {-4, -11, -0.75f}},
                                          {4, {-5.4142f, -9, -1.1036f}},
                                          {8, {-4, -9, -1.25f}},
                                          {9, {-6, 9, -0.75f}}})
        EXPECT_LT(glm::distance(shape.vertices[index], position), 1e-3f) << index;
    for (const auto& [index, triangle] : {std::pair{0, Triangle{0, 45, 9}},
                                          {1, {45, 36, 9}},
                                          {12, {1, 0, 5}},
                                          {84, {0, 13, 4}},
                                          {87, {27, 18, 22}}})
        EXPECT_EQ(shape.triangles[index], triangle) << index;

    // Two neighbours that wind the same way run along their common edge in opposite directions. A
    // directed edge met twice means a triangle that is flipped or doubled.
    std::set<std::pair<int, int>> edges;
    for (const Triangle& triangle : shape.triangles)
        for (int corner = 0; corner < 3; ++corner)
            EXPECT_TRUE(edges.emplace(triangle[corner], triangle[(corner + 1) % 3]).second);
}

} // namespace
} // namespace corvane::ui
