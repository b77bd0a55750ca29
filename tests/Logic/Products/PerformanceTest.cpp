/*
 * Compares the laptop and VR ratings with figures worked out beforehand. Evaluate takes a set of
 * levels, looks up the tables that DataWorld provides, and returns figures such as frames, heat,
 * latency and comfort; Rating then turns its score into a product rating. The last test calls
 * Rating on hand-made figures and so needs no tables.
 */
#include "FamilyGame.h"

#include "Logic/Dynamic/Products/LaptopPerformance.h"
#include "Logic/Dynamic/Products/VRPerformance.h"

namespace corvane::test {
namespace {

using namespace corvane::logic;
using enum data::LaptopPurpose;
using enum data::VRFormFactor;

TEST(LaptopPerformance, RatesADesignForItsPurpose) {
    DataWorld world;
    auto top = TopLevels<LaptopParameters>();
    top.refreshRate = 3;
    ASSERT_EQ(world.data.laptop.textValues.refreshRate[3], "144 Hz");
    // The order of the copies matters. The thin design is taken while the touchscreen and face
    // recognition are still on, the roomy one after they are off but with the top body type. The
    // uncooled one comes last, so it also has the classic body.
    auto thin = top;
    thin.bodyType = int(data::LaptopBodyType::Ultrabook);
    top.touchscreen = top.faceRecognition = 0;
    const auto roomy = top;
    top.bodyType = int(data::LaptopBodyType::Classic);
    auto uncooled = top;
    uncooled.coolingSystem = uncooled.coolingFans = uncooled.heatPipes = 0;

    const struct {
        data::LaptopProperties<int> levels;
        data::LaptopPurpose purpose;
        float temperature, balance;
        int fps;
        float score;
    } cases[] = {{{}, Basic, 52, 100, 34, 64.32f},          {top, Basic, 76, 100, 91, 90.29f},
                 {top, Gaming, 76, 90, 81, 80.61f},         {top, Creator, 76, 100, 91, 99.18f},
                 {thin, Work, 83, 83.5f, 76, 100},          {roomy, Work, 68, 85, 76, 97.04f},
                 {uncooled, Gaming, 105, 77.7f, 48, 49.91f}};
    for (const auto& c : cases) {
        // The address gives the row's index only because c is a reference into the array; with a
        // copy the subtraction would be meaningless.
        SCOPED_TRACE(&c - cases);
        const auto result = LaptopPerformance::Evaluate(c.levels, c.purpose);
        EXPECT_NEAR(result.temperature, c.temperature, 0.01f);
        EXPECT_NEAR(result.balance, c.balance, 0.01f);
        EXPECT_EQ(result.fps, c.fps);
        EXPECT_NEAR(result.purposeScore, c.score, 0.01f);
    }
}

TEST(LaptopPerformance, ThrottlesParsesAndRounds) {
    for (const auto& [degrees, speed] : {std::pair{45.f, 1.f},
                                         {84, 1},
                                         {86.5f, 0.98f},
                                         {91.5f, 0.92f},
                                         {96.5f, 0.815f},
                                         {99.5f, 0.675f},
                                         {105, 0.6f}})
        EXPECT_FLOAT_EQ(LaptopPerformance::ThermalMultiplier(degrees), speed) << degrees;
    // A text with no number or with two decimal points falls back to 60.
    for (const auto& [label, number] :
         {std::pair{"144 Hz", 144.f}, {"59.5", 59.5f}, {"Hz", 60}, {"1.2.3", 60}})
        EXPECT_EQ(LaptopPerformance::ParseNumber(label), number) << label;

    // Halves go to the even digit: 12.5 becomes 12 and gives 1.2, while 13.5 becomes 14 and gives
    // 1.4.
    EXPECT_EQ(LaptopPerformance::Rating({.purposeScore = 12.5f}, 0, 0), 1.2f);
    EXPECT_EQ(LaptopPerformance::Rating({.purposeScore = 13.5f}, 0, 0), 1.4f);
    EXPECT_EQ(LaptopPerformance::Rating({.purposeScore = 50}, 0.1f, 0), 5);
    // The same score gave 5 with a second argument of 0.1; at 1 it keeps seven tenths of that.
    EXPECT_EQ(LaptopPerformance::Rating({.purposeScore = 50}, 1, 0), 3.5f);
    EXPECT_EQ(LaptopPerformance::Rating({.purposeScore = 90}, 0.5f, 4), 10);
}

TEST(VRPerformance, RatesADesignForItsFormFactor) {
    DataWorld world;
    const auto top = TopLevels<VRParameters>();
    const struct {
        data::VRProperties<int> levels;
        data::VRFormFactor form;
        int fps;
        float latency, comfort, quality;
    } cases[] = {{{}, ARGlasses, 33, 42.6f, 55.32f, 0.2435f},
                 {{}, PCVR, 42, 40.6f, 40.32f, 0.1987f},
                 {top, ARGlasses, 82, 10, 82, 0.943f},
                 {top, StandaloneVR, 93, 10, 88, 0.9268f},
                 {top, PCVR, 102, 8, 85, 0.9432f},
                 {top, PremiumMR, 93, 10, 90, 0.9824f}};
    // Each row is copied because its form is written over the body type that the levels came with.
    for (auto c : cases) {
        SCOPED_TRACE(c.quality);
        c.levels.bodyType = int(c.form);
        const auto result = VRPerformance::Evaluate(c.levels);
        EXPECT_EQ(result.fps, c.fps);
        EXPECT_NEAR(result.latency, c.latency, 0.01f);
        EXPECT_NEAR(result.comfort, c.comfort, 0.01f);
        EXPECT_NEAR(result.quality, c.quality, 0.0001f);
    }
}

TEST(VRPerformance, FramesAreCappedAndAPCHeadsetTakesItsFasterLink) {
    DataWorld world;
    auto levels = TopLevels<VRParameters>();
    // The lowest resolution makes the frames reach their cap, which then depends on form and
    // refresh rate: 144 first, 90 for AR glasses, and 72 once the refresh rate is at its lowest
    // too.
    levels.screenResolution = 0;
    EXPECT_EQ(VRPerformance::Evaluate(levels).fps, 144);
    levels.bodyType = int(ARGlasses);
    EXPECT_EQ(VRPerformance::Evaluate(levels).fps, 90);
    levels.refreshRate = 0;
    EXPECT_EQ(VRPerformance::Evaluate(levels).fps, 72);

    // While wirelessPC is off the top Wi-Fi version makes no difference: the latency is the 40.6
    // that the PC row with all other levels at 0 gives above. Turning it on takes off 4.
    data::VRProperties<int> pc{.bodyType = int(PCVR), .wifiVersion = levels.wifiVersion};
    EXPECT_NEAR(VRPerformance::Evaluate(pc).latency, 40.6f, 0.01f);
    pc.wirelessPC = 1;
    EXPECT_NEAR(VRPerformance::Evaluate(pc).latency, 36.6f, 0.01f);

    const auto bars = VRPerformance::IndicatorValues(pc, {.fps = 72, .latency = 8, .comfort = 23});
    EXPECT_EQ(std::tuple(bars.fps, bars.latency, bars.comfort), std::tuple(0.5f, 1.f, 0.25f));
}

TEST(VRPerformance, TheOwnOSAddsAtMostAPointAndTheMarkupOnlyLowers) {
    EXPECT_EQ(VRPerformance::Rating({.quality = 0}, 0.1f, 5), 2);
    EXPECT_EQ(VRPerformance::Rating({.quality = 1}, 0.1f, 5), 10);
    // 10 divided by the square root of 3 is 5.774.
    EXPECT_NEAR(VRPerformance::Rating({.quality = 1}, 3, 0), 5.774f, 0.001f);
}

} // namespace
} // namespace corvane::test
