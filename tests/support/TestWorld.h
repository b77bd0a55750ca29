// A running game with no window: a runtime on fakes, an empty scene, and time that the test steps.
#pragma once

#include "Engine/Runtime.h"
#include "support/Fakes.h"
#include "support/OnlineFakes.h"

namespace corvane::test {

/// Use it as a local, or as a second base of a fixture.
class TestWorld : public Tracked {
public:
    static constexpr float FrameSeconds = 1.0f / 50;

    explicit TestWorld(std::uint64_t seed = 1);

    Node& Scene() { return *runtime->Scene(); }
    void Frame() { runtime->Tick(FrameSeconds); }
    void Advance(float seconds);
    /// Ends the runtime and starts another on the same files, as a new launch would.
    void Relaunch();

    /// Presses the button at a path in the scene. Throws if there is none or it cannot be used.
    void Tap(std::string_view path);
    /// The text at a path in the scene.
    std::string TextAt(std::string_view path);
    bool Shown(std::string_view path);
    bool Logged(std::string_view part) const;

    std::shared_ptr<FakeFiles> files = std::make_shared<FakeFiles>();
    std::shared_ptr<FakeResources> resources = std::make_shared<FakeResources>();
    std::shared_ptr<FakeSystem> system = std::make_shared<FakeSystem>();
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
    std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
    std::shared_ptr<FakeNotifications> reminders = std::make_shared<FakeNotifications>();
    std::vector<std::string> log;
    std::unique_ptr<Runtime> runtime;

private:
    template <class T>
    T& Require(std::string_view path);

    std::uint64_t seed_;
};

} // namespace corvane::test
