// The running game: it owns the scene, steps it frame by frame, and holds the services of the platform.
#pragma once

#include "Engine/AppSettings.h"
#include "Engine/IAudioOutput.h"
#include "Engine/IFiles.h"
#include "Engine/IResources.h"
#include "Engine/ISystem.h"
#include "Engine/Node.h"
#include "Engine/Preferences.h"
#include "Engine/Random.h"
#include "Engine/Scheduler.h"
#include "Engine/Time.h"
#include "Engine/Translator.h"

namespace corvane {

class IAdvertSdk;
class IHttp;
class INotifications;
class ISecrets;

/// All that the game gets from outside. Tests pass fakes.
struct PlatformServices {
    std::shared_ptr<IFiles> files;
    std::shared_ptr<IResources> resources;
    std::shared_ptr<ISystem> system;
    std::shared_ptr<IHttp> http;
    std::shared_ptr<ISecrets> secrets;
    std::shared_ptr<IAdvertSdk> adverts;
    std::shared_ptr<INotifications> notifications;
    AppSettings settings;
    std::uint64_t seed = 0;
    /// Null for a silent game.
    std::shared_ptr<IAudioOutput> audio;
};

/// There is one at a time, and `Files()`, `Prefs()`, `Rng()` and their like lead to it.
class Runtime {
public:
    using SceneBuilder = std::function<std::unique_ptr<Node>()>;

    explicit Runtime(PlatformServices services);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    /// Builds the scene now, and again after each `RequestSceneReload`.
    void LoadScene(SceneBuilder builder);
    /// At the end of the frame: hides all, stops the routines, frees the scene and builds the next.
    void RequestSceneReload() { reloadRequested_ = true; }
    Node* Scene() const { return scene_.get(); }
    /// 1 for the first scene, and one more after each reload.
    int SceneNumber() const { return sceneNumber_; }
    /// The parent of nodes that outlive the scene. A reload stops their routines too, so they use `Update`.
    Node& Persistent() { return persistent_; }

    /// One frame: start, update, routines, late update, end-of-frame routines, then the clean-up.
    void Tick(float realSeconds);
    const FrameTime& Clock() const { return time_; }

    void FreeAtEndOfFrame(std::unique_ptr<Node> node) { destroyed_.push_back(std::move(node)); }

    /// The scene is hidden and about to be freed.
    Event<> SceneUnloading;
    Event<> SceneLoaded;

    PlatformServices platform;
    Preferences preferences{*platform.files};
    Random random{platform.seed};
    Scheduler routines{time_};
    Translator translator;
    std::shared_ptr<Mixer> mixer;

private:
    void UnloadScene();
    void CallEnabled(void (*call)(Node&));

    FrameTime time_;
    Node persistent_;
    SceneBuilder builder_;
    std::unique_ptr<Node> scene_;
    std::vector<std::unique_ptr<Node>> destroyed_;
    std::vector<Node*> enabled_;
    int sceneNumber_ = 0;
    bool reloadRequested_ = false;
};

} // namespace corvane
