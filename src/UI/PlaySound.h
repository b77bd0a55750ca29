// Lets a screen play a clip without holding the scene's sound.
#pragma once

#include "Services/AudioProperties.h"

namespace corvane::ui {

/// Does nothing in a scene without sound.
void PlaySound(AudioClip clip);

} // namespace corvane::ui
