#pragma once

#include "engine/audio/AudioClip.h"
#include "game/vehicles/VoxelVehicle.h"

namespace Rubbleyard {

/// A vehicle whose turret and cannon follow the camera.
class VoxelTankController final : public VoxelVehicle {
public:
    std::vector<Ref<ParticleSystem>> shotEffects;
    Ref<ParticleSystem> engineExhaustSmoke;
    Ref<AudioSource> engineSound;
    std::vector<Ref<Transform>> leftWheels;
    std::vector<Ref<Transform>> rightWheels;
    /// Shown while the tank is free and whole.
    Ref<SceneObject> guideObject;
    /// Its root has a rigid body.
    Template<> shellTemplate;
    /// The shell's speed in metres a second.
    float shootForce = 200;
    Ref<Transform> m_shotPoint;
    AudioClip shootSoundClip;
    /// Seconds of driving since the last shot, and how many a reload takes.
    float shotCountdown = 5;
    float countdownTime = 5;
    /// Degrees a frame at the speed limit.
    float wheelRotateSpeed = 5;
    // Not consulted: the cannon keeps to the orbit's limits.
    float _cannonRoteteSpeed = 50;
    float _maxCannon = 80;
    float _minCannon = 0;
    /// The turret.
    Ref<Transform> baseTransform;
    Ref<Transform> cannonTransform;

    void ApplyUIController(UserControllerInterface& panel) override;
    /// Does nothing while the cannon reloads.
    void Shoot();

    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowState() override;
    void SpinTracks();
};

}  // namespace Rubbleyard
