/*
 * Runs the engine on fakes and lets a test drive it by scene path. A launch builds a runtime
 * around the same shared fakes, so what one launch leaves in them the next one finds, and then
 * loads a bare node as the scene. Tapping, reading and visibility checks go through one typed
 * lookup that throws, so a mistyped path fails the test instead of passing for something hidden.
 */
#include "support/TestWorld.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Widgets.h"
#include "Platform/Disk/FileSecrets.h"
#include "Services/LocalizationManager.h"

#include <algorithm>

namespace corvane::test {

TestWorld::TestWorld(std::uint64_t seed) : seed_(seed) {
    // Subscribed before the first launch, so that lines written while the game starts are kept
    // too.
    Log::Written.Add(*this, [this](Log::Level, std::string_view line) { log.emplace_back(line); });
    Relaunch();
}

void TestWorld::Relaunch() {
    // Assignment alone would build the new runtime while the old one still lived. The reset ends
    // the old launch first.
    runtime.reset();
    runtime =
        std::make_unique<Runtime>(PlatformServices{.files = files,
                                                   .resources = resources,
                                                   .system = system,
                                                   .http = http,
                                                   .secrets = std::make_shared<platform::FileSecrets>(files),
                                                   .adverts = adverts,
                                                   .notifications = reminders,
                                                   .seed = seed_++});
    LocalizationManager::Start();
    runtime->LoadScene([] { return std::make_unique<Node>(); });
}

void TestWorld::Advance(float seconds) {
    // Time is rounded to whole frames: 0.5 s makes 25 ticks, and 0.005 s makes none.
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames)
        Frame();
}

template <class T>
T& TestWorld::Require(std::string_view path) {
    if (T* node = dynamic_cast<T*>(Scene().Find(path)))
        return *node;
    throw std::invalid_argument("no node of that kind at " + std::string(path));
}

void TestWorld::Tap(std::string_view path) {
    Button& button = Require<Button>(path);
    if (!button.CanBeUsed())
        throw std::logic_error(std::string(path) + " cannot be pressed");
    button.Press();
}

std::string TestWorld::TextAt(std::string_view path) {
    return Require<Text>(path).Value();
}

bool TestWorld::Shown(std::string_view path) {
    return Require<Node>(path).ActiveInHierarchy();
}

bool TestWorld::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [part](const std::string& line) { return line.find(part) != line.npos; });
}

} // namespace corvane::test
