#pragma once

#include "content/audio/CommonSounds.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace Rubbleyard {

/// Sounds each click of the control beside it.
class ClickSound final : public Component, public PressHandler {
public:
    void OnPointerClick(const PointerEvent& /*event*/) override { Use<AudioMixer>().PlayOneShot(CommonSounds::Click); }
};

}  // namespace Rubbleyard
