/*
 * Checks the easing curves as plain functions of time, then the tweens that run them on a callback
 * or a node. A tween calls its setter once at the start and then as the test world advances. The
 * node it is given bounds its life.
 */
#include "Services/Tweens.h"

#include "support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Easings, EveryCurveRunsFromZeroToOneWithoutAJumpHalfWay) {
    for (int index = 0; index <= int(Easing::InOutBounce); ++index) {
        const auto at = [index](float t) { return Easings::DoEase(Easing(index), t); };
        EXPECT_NEAR(at(0), 0, 1e-9) << index;
        EXPECT_NEAR(at(1), 1, 1e-9) << index;
        // Curves made of two halves switch formula at 0.5, so the values on either side of the
        // switch must meet.
        EXPECT_NEAR(at(0.4999999f), at(0.5f), 0.001) << index;
    }
    EXPECT_ANY_THROW(Easings::DoEase(Easing(31), 0.5f));
}

TEST(Easings, CurvesHaveTheirKnownValues) {
    using enum Easing;
    // Worked by hand, OutCubic at 0.5 is 1 - 0.5^3 = 0.875. The Back and Elastic values outside 0
    // to 1 are meant: those curves swing past their ends.
    const std::tuple<Easing, float, double> cases[] = {
        {OutSine, 0.5f, 0.7071},     {InOutQuad, 0.25f, 0.125},    {OutCubic, 0.5f, 0.875},
        {InQuart, 0.5f, 0.0625},     {InOutQuint, 0.75f, 0.9844},  {OutExpo, 0.5f, 0.96875},
        {InCirc, 0.6f, 0.2},         {OutBack, 0.58f, 1.1},        {InOutBack, 0.25f, -0.0997},
        {InElastic, 0.865f, -0.373}, {InOutElastic, 0.6f, 1.1175}, {OutBounce, 0.5f, 0.765625},
        {OutBounce, 0.85f, 0.9452},  {InOutBounce, 0.25f, 0.1172},
    };
    for (const auto& [easing, t, value] : cases)
        EXPECT_NEAR(Easings::DoEase(easing, t), value, 0.0005) << int(easing);
}

TEST(Tweens, StartAtOnceNeverOvershootAndEndExactly) {
    test::TestWorld world;
    std::vector<float> values;
    // OutBack reaches 1.1, which would carry the value to 0.1 + 0.6 * 1.1 = 0.76. Values that stay
    // sorted and end on 0.7 show that it is held at the target. The eleven are the start value,
    // given within the call, and ten further steps.
    Tween(
        world.Scene(), [&](float value) { values.push_back(value); }, 0.1f, 0.7f, 0.19f, Easing::OutBack);
    EXPECT_EQ(values, std::vector{0.1f});
    world.Advance(1);
    EXPECT_EQ(values.size(), 11u);
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(values.back(), 0.7f);
}

TEST(Tweens, GoOnWhileHiddenKeepTheOtherAxisAndEndWithTheNode) {
    test::TestWorld world;
    Node& node = world.Scene().AddHidden("node");
    DoLocalMoveX(node, 10, 0.2f);
    world.Advance(0.1f);
    EXPECT_NEAR(node.Position().x, 5, 0.01);
    // A duration of 0 acts at once. It comes while x is still on its way, so neither move may
    // write back the other's axis.
    DoLocalMoveY(node, 3, 0);
    world.Advance(0.2f);
    EXPECT_EQ(node.Position(), (Vector2{10, 3}));

    int steps = 0;
    Tween(
        node, [&](float) { ++steps; }, 1, Easing::Linear);
    // The one step counted is the one made within the call; a tween that outlived its node would
    // add more.
    node.Destroy();
    world.Advance(0.1f);
    EXPECT_EQ(steps, 1);
}

TEST(Tweens, WithoutARunningGameOnlyInstantOnesAct) {
    // This node belongs to no scene, so nothing can step a timed fade and the one towards 1 has no
    // effect.
    Node node;
    DoFade(node, 0.25f, 0);
    DoFade(node, 1, 0.2f);
    EXPECT_EQ(node.Opacity(), 0.25f);
}

} // namespace
} // namespace corvane
