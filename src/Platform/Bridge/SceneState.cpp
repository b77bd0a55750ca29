/*
 * Mirrors the runtime's scene as a flag, which starts from whether a scene exists and then follows
 * the unloading and loaded events.
 */
#include "Platform/Bridge/SceneState.h"

#include "Engine/Runtime.h"

namespace corvane::platform {

SceneState::SceneState() : loaded_(Runtime::Current().Scene() != nullptr) {
    Runtime::Current().SceneUnloading.Add(*this, [this] { SetLoaded(false); });
    Runtime::Current().SceneLoaded.Add(*this, [this] { SetLoaded(true); });
}

void SceneState::SetLoaded(bool loaded) {
    loaded_ = loaded;
    emit loadedChanged();
}

} // namespace corvane::platform
