#pragma once

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

class NavigationAgent;
class RagdollDrag;

/// Drops a standing character to the ground when nothing else is moving it: after it is spawned, left in mid-jump, or
/// loses the floor under its feet.
class CharacterFooting : public Component {
public:
    Ref<RagdollDrag> ragdoll;
    Ref<NavigationAgent> agent;
    LayerMask ground;

    void OnUpdate() override;

private:
    void Fall();

    float fallSpeed = 0;
};

}  // namespace Rubbleyard
