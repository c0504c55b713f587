#pragma once

#include "content/audio/CommonSounds.h"
#include "content/audio/Footfalls.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

class CapsuleController;
class GameManager;
class WeaponController;

/// Lets the player hear their own feet, hands and wounds, in the rig or in a possessed character.
class PlayerSounds final : public Component {
public:
    Ref<GameManager> game;
    /// Where the rig's own steps are heard from.
    Ref<AudioSource> feet;

    void OnHealthChanged(float fraction);

    void OnLateUpdate() override;

private:
    void FollowFeet(bool inRig);
    void FollowHand(WeaponController* weapon);

    Footfalls footfalls{CommonSounds::OwnSteps()};
    bool grounded = true;
    float fallSpeed = 0;
    Ref<CapsuleController> body;
    Ref<WeaponController> held;
    float health = 1;
    float nextCryTime = 0;
};

}  // namespace Rubbleyard
