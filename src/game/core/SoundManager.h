#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

/// Plays sound effects on two sources in turn, and drops those that follow too closely on the last.
class SoundManager : public Singleton<SoundManager> {
public:
    std::array<Ref<AudioSource>, 2> sounds;
    /// The least gap between two effects, in seconds.
    float fxDuration = 0.15f;
    AudioClip reloadSound;

    void PlayFXSound(const AudioClip& clip);
    void Reload() { PlayFXSound(reloadSound); }

    void OnUpdate() override;

private:
    std::size_t i = 0;
    float deltaDelaySoundDuration = 0;
};

}  // namespace Rubbleyard
