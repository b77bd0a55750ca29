/*
 * Runs the game through a single instance, which the constructor publishes in a file-level pointer
 * and the free functions at the end look up. Tick advances the clock, takes one list of enabled
 * nodes, and makes several passes over it with routines resumed in between. Freeing nodes,
 * reloading the scene and saving preferences wait until those passes are over. A reload is an
 * unload followed by another call of the stored builder.
 */
#include "Engine/Runtime.h"

#include "Engine/IAdvertSdk.h"
#include "Engine/IHttp.h"
#include "Engine/INotifications.h"
#include "Engine/ISecrets.h"
#include "Engine/Mixer.h"

#include <algorithm>

namespace corvane {

namespace {

// After a stall the game carries on from where it was rather than leaping ahead.
constexpr float LongestFrame = 1.0f / 3;

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(PlatformServices services)
    : platform(std::move(services)), mixer(std::make_shared<Mixer>()) {
    // Throwing here leaves the existing runtime in place, since the destructor does not run for an
    // object whose constructor failed.
    if (current)
        throw std::logic_error("a runtime exists already");
    current = this;
    persistent_.isRoot_ = true;
    persistent_.SyncEnabled();
    if (platform.audio)
        platform.audio->Play(mixer);
}

Runtime::~Runtime() {
    // Nodes go first, so that preferences they set while ending are part of the flush. The pointer
    // is cleared last because the free functions need it until then.
    UnloadScene();
    persistent_.DestroyChildren();
    destroyed_.clear();
    preferences.Flush();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current)
        throw std::logic_error("no runtime exists");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::LoadScene(SceneBuilder builder) {
    UnloadScene();
    builder_ = std::move(builder);
    ++sceneNumber_;
    // While the builder runs, Scene() is null and SceneNumber() already counts the new scene.
    scene_ = builder_();
    scene_->isRoot_ = true;
    scene_->SyncEnabled();
    SceneLoaded();
}

void Runtime::UnloadScene() {
    if (scene_) {
        // Listeners to SceneUnloading find the tree hidden but still alive. Routines are stopped
        // before the nodes they may refer to are freed.
        scene_->SetActive(false);
        SceneUnloading();
        scene_->EndSubtree();
    }
    routines.StopAll();
    destroyed_.clear();
    scene_.reset();
}

void Runtime::Tick(float realSeconds) {
    ++time_.frame;
    time_.realDelta = realSeconds;
    // A stall of 2 seconds moves game time by a third of a second, while the real clock gets all
    // 2.
    time_.delta = std::min(realSeconds, LongestFrame);
    time_.realElapsed += time_.realDelta;
    time_.elapsed += time_.delta;

    // These raw pointers must last for the whole frame, so nodes passed to FreeAtEndOfFrame are
    // kept until `destroyed_` is cleared below. A node added during the passes waits for the next
    // frame.
    enabled_.clear();
    persistent_.CollectEnabled(enabled_);
    if (scene_)
        scene_->CollectEnabled(enabled_);
    CallEnabled([](Node& node) {
        if (!std::exchange(node.started_, true))
            node.Start();
    });
    CallEnabled([](Node& node) { node.Update(); });
    routines.ResumeTimed();
    CallEnabled([](Node& node) { node.LateUpdate(); });
    routines.ResumeAtEndOfFrame();

    destroyed_.clear();
    // The flag drops before loading, so a request made while the new scene is built survives to
    // the next frame.
    if (std::exchange(reloadRequested_, false))
        LoadScene(builder_);
    preferences.FlushIfDue();
}

void Runtime::CallEnabled(void (*call)(Node&)) {
    for (Node* node : enabled_)
        if (node->enabled_)
            call(*node);
}

IFiles& Files() {
    return *Runtime::Current().platform.files;
}

IResources& Resources() {
    return *Runtime::Current().platform.resources;
}

ISystem& System() {
    return *Runtime::Current().platform.system;
}

IHttp& Http() {
    return *Runtime::Current().platform.http;
}

ISecrets& Secrets() {
    return *Runtime::Current().platform.secrets;
}

IAdvertSdk& Adverts() {
    return *Runtime::Current().platform.adverts;
}

INotifications& LocalNotifications() {
    return *Runtime::Current().platform.notifications;
}

std::string AppSetting(const std::string& key) {
    return Runtime::Current().platform.settings.Get(key);
}

Preferences& Prefs() {
    return Runtime::Current().preferences;
}

Random& Rng() {
    return Runtime::Current().random;
}

float Time::DeltaTime() {
    return Runtime::Current().Clock().delta;
}

float Time::UnscaledDeltaTime() {
    return Runtime::Current().Clock().realDelta;
}

double Time::Elapsed() {
    return Runtime::Current().Clock().elapsed;
}

} // namespace corvane
