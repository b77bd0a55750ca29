/*
 * Checks the projections that express a headphones, watch or television design as smartphone
 * levels. Curve raises one source level at a time and records a single target, which pins the
 * shape of a mapping, while CountReached takes a whole top design and checks it against the
 * smartphone's tables.
 */
#include "Logic/Dynamic/Products/Projections.h"

#include "FamilyGame.h"

namespace corvane::test {
namespace {

using namespace corvane::logic;
using Phone = data::SmartphoneProperties<int>;

/// The smartphone's `target` for each of the first `count` levels of `source`.
template <class Levels>
std::vector<int> Curve(Phone (*project)(const Levels&), std::string_view source, std::string_view target,
                       int count) {
    std::vector<int> curve;
    // The level itself is the loop counter and starts from its default of 0. The other levels stay
    // at their defaults, so nothing else moves the target.
    for (Levels levels; levels[source] < count; ++levels[source])
        curve.push_back(project(levels)[target]);
    return curve;
}

TEST(Projections, FollowTheirCurves) {
    const auto headphones = HeadphonesProjection::ToSmartphone;
    const auto watch = SmartWatchProjection::ToSmartphone;
    const auto television = TelevisionProjection::ToSmartphone;
    using V = std::vector<int>;
    EXPECT_EQ(Curve(headphones, "designAmbushur", "layoutScreenWidth", 11),
              (V{0, 3, 6, 9, 12, 14, 17, 19, 22, 25, 25}));
    EXPECT_EQ(Curve(headphones, "designDerzhatel", "camerasFrontPosition", 11),
              (V{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(Curve(headphones, "wirelessCodec", "othersOwnDevsMicroSD", 7), (V{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Curve(headphones, "designCable", "othersSoundsSocket", 3), (V{0, 1, 1}));
    EXPECT_EQ(Curve(watch, "connectionWifiVersion", "opSystemWellness", 8), (V{0, 1, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Curve(watch, "processor", "designColorBlack", 6), (V{0, 0, 0, 1, 1, 1}));
    // Six steps cover 25, so level 1 gives 4.17, rounded to 4, and level 4 gives 16.67, rounded to
    // 17. The half at level 3, 12.5, goes to the even 12.
    EXPECT_EQ(Curve(television, "diagonal", "layoutScreenWidth", 7), (V{0, 4, 8, 12, 17, 21, 25}));
    EXPECT_EQ(Curve(television, "screenTechnology", "layoutScreenTechnology", 4), (V{0, 2, 5, 8}));

    EXPECT_TRUE(headphones({}) == (Phone{.designColorBlack = 1, .packageColorBlack = 1}));
}

/// How many smartphone levels a top design reaches. Each must have points in the smartphone's tables.
int CountReached(const Phone& phone) {
    int reached = 0;
    for (const data::Parameter& parameter : Phone::Parameters()) {
        reached += phone[parameter] > 0;
        // A level is an index into its points, so it must be strictly less than their number. The
        // table is read through the global handler, so a DataWorld must exist before this is
        // called.
        EXPECT_LT(phone[parameter],
                  std::ssize(data::CorvaneData::handler->smartphone.designPoints[parameter]))
            << parameter.name;
    }
    return reached;
}

TEST(Projections, TopDesignsStayWithinTheSmartphonesTables) {
    DataWorld world;
    // The exact count also notices a target that is no longer set, which the check of the limits
    // would let pass.
    EXPECT_EQ(CountReached(HeadphonesProjection::ToSmartphone(TopLevels<HeadphonesParameters>())), 75);
    EXPECT_EQ(CountReached(SmartWatchProjection::ToSmartphone(TopLevels<SmartWatchParameters>())), 108);
    EXPECT_EQ(CountReached(TelevisionProjection::ToSmartphone(TopLevels<TelevisionParameters>())), 73);
}

} // namespace
} // namespace corvane::test
