/*
 * Checks when a node's callbacks run, how long routines live and when a scene reload takes effect.
 * A Probe writes its callbacks and routine steps as words into the fixture's string, so one
 * comparison covers both the calls and their order.
 */
#include "Services/Routines.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct Probe : Node {
    explicit Probe(std::string& out) : trace(out) {}

    void Awake() override { trace += "awake "; }
    void OnEnable() override { trace += "enable "; }
    void Start() override { trace += "start "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }

    Routine Count(int& frames) {
        // The wait stands in the loop's step, so the first count comes before any frame has
        // passed.
        for (;; co_await NextFrame{})
            ++frames;
    }

    Routine Inner() {
        trace += "inner ";
        co_await Seconds{0.09f};
    }

    Routine Outer() {
        co_await Inner();
        trace += "outer ";
        // Stopping from inside takes effect at the next co_await, so the last word is not written.
        self.Stop();
        co_await EndOfFrame{};
        trace += "never ";
    }

    std::string& trace;
    RoutineHandle self;
};

struct SceneTest : testing::Test {
    // Declared before the world, because probes hold a reference to it and write to it until they
    // are destroyed.
    std::string trace;
    test::TestWorld world;
};

TEST_F(SceneTest, CallbacksComeOnceAndOnlyOnARealChange) {
    Node& parent = world.Scene().AddHidden("parent");
    const Ref<Probe> probe = parent.Add("").Add<Probe>("probe", trace);
    EXPECT_EQ(world.Scene().Find("parent/probe"), probe.Get());
    world.Frame();
    EXPECT_EQ(trace, "");

    parent.SetActive(true);
    probe->SetActive(true);
    world.Advance(0.1f);
    parent.SetActive(false);
    parent.SetActive(true);
    world.Frame();
    parent.Destroy();
    EXPECT_EQ(trace, "awake enable start disable enable disable destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, OwnRoutinesEndOnHidingAndHostedOnesOnDestruction) {
    Probe& probe = world.Scene().Add<Probe>("probe", trace);
    int own = 0, hosted = 0;
    probe.StartCoroutine(probe.Count(own));
    Routines::StartRoutine(probe.Count(hosted));
    // Due after the probe is hidden, so a surviving call would show as 100 more.
    probe.Invoke([&own] { own += 100; }, 0.05f);
    probe.SetActive(false);
    world.Frame();
    probe.Destroy();
    world.Advance(0.1f);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(hosted, 2);
}

TEST_F(SceneTest, ARoutineWaitsForAnotherAndCanStopItself) {
    Probe& probe = world.Scene().AddHidden<Probe>("probe", trace);
    probe.self = Routines::StartRoutine(probe.Outer());
    // Inner waits 0.09 seconds: 0.08 is too short, 0.18 is enough.
    world.Advance(0.08f);
    EXPECT_EQ(trace, "inner ");
    world.Advance(0.1f);
    EXPECT_EQ(trace, "inner outer ");
    EXPECT_FALSE(probe.self);
}

TEST_F(SceneTest, AReloadWaitsForTheEndOfTheFrame) {
    world.runtime->LoadScene([this] { return std::make_unique<Probe>(trace); });
    world.runtime->RequestSceneReload();
    world.Frame();
    // The new probe's start is still due when the frame ends.
    EXPECT_EQ(trace, "awake enable start disable destroy awake enable ");
}

} // namespace
} // namespace corvane
