/*
 * Passes a clip to the current data handler's sound, if both exist.
 */
#include "UI/PlaySound.h"

#include "Data/CorvaneData.h"

namespace corvane::ui {

void PlaySound(AudioClip clip) {
    if (const data::CorvaneData* data = data::CorvaneData::handler; data && data->audioProperties)
        data->audioProperties->PlaySound(clip);
}

} // namespace corvane::ui
