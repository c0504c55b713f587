/*
 * Adds up frame time since the last effect that played; a dropped effect does not restart the
 * wait.
 */
#include "game/core/SoundManager.h"

#include "engine/scene/Time.h"

namespace Rubbleyard {

void SoundManager::PlayFXSound(const AudioClip& clip) {
    if (deltaDelaySoundDuration <= fxDuration) return;
    i = (i + 1) % sounds.size();
    sounds[i]->PlayOneShot(clip);
    deltaDelaySoundDuration = 0;
}

void SoundManager::OnUpdate() {
    deltaDelaySoundDuration += Time::Delta();
}

}  // namespace Rubbleyard
