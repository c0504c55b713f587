#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// The ears for 3D sounds; put one on the main camera. Of several, the one enabled last hears.
class AudioListener final : public Component {
public:
    void OnEnable() override { Use<AudioMixer>().SetListener(GetTransform()); }
};

}  // namespace Rubbleyard
