#pragma once

#include "content/audio/CommonSounds.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

class CapsuleController;
class GameManager;
class WeaponController;

/// Lets the player hear their own feet, hands and wounds, in the rig or in a possessed character.
class PlayerSounds final : public Component {
public:
    Ref<GameManager> game;

    void OnHealthChanged(float fraction);

    void OnLateUpdate() override;

private:
    void FollowFeet();
    void FollowHand(WeaponController* weapon);

    std::vector<AudioClip> steps = CommonSounds::Steps();
    std::size_t stepCount = 0;
    /// Metres walked since the last step.
    float walked = 0;
    bool grounded = true;
    float fallSpeed = 0;
    Ref<CapsuleController> body;
    Ref<WeaponController> held;
    float health = 1;
    float nextCryTime = 0;
};

}  // namespace Rubbleyard
