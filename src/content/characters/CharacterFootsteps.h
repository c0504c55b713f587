#pragma once

#include "content/audio/CommonSounds.h"
#include "content/audio/Footfalls.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

class RagdollDrag;

/// Lets a character's feet be heard whenever its gait carries it along, whoever steers it.
class CharacterFootsteps final : public Component {
public:
    Ref<RagdollDrag> character;
    Ref<AudioSource> feet;

    void OnStart() override;
    void OnUpdate() override;

private:
    Footfalls footfalls{CommonSounds::Steps()};
};

}  // namespace Rubbleyard
