#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Template.h"
#include "game/player/OrbitCamera.h"
#include "game/sandbox/InteractionObject.h"

namespace Rubbleyard {

class AudioSource;
class ParticleSystem;
class UserControllerInterface;
class VarduneCarController;
class VarduneTouchInput;
class VirtualCamera;
namespace Kelmora {
class VoxelObject;
}

/// What cars and tanks share: the player takes one over, orbits it and leaves it, and it is wrecked when too little of
/// its body is left.
class VoxelVehicle : public InteractionObject {
public:
    /// The pivot that the camera follows.
    Ref<Transform> cameraTarget;
    Template<> panelTemplate;
    Template<VirtualCamera> cameraTemplate;
    Ref<Kelmora::VoxelObject> mainVoxelObject;
    /// It is wrecked with this share of its voxels left, or less.
    float destroyThreshold = 0.8f;
    std::vector<Ref<ParticleSystem>> destroyedEffects;
    Ref<AudioSource> destroySound;
    OrbitCamera orbit;

    Ref<VarduneCarController> varduneCarController;
    Ref<VirtualCamera> virtualCamera;
    /// The live panel.
    Ref<UserControllerInterface> carController;
    Ref<VarduneTouchInput> throttleVTI;
    Ref<VarduneTouchInput> reverseVTI;
    bool isControlling = false;

    /// Does nothing to a wreck.
    void TakeControl() override;
    /// Wrecks it.
    void OnObjectDestroyed() override;
    virtual void ApplyUIController(UserControllerInterface& panel);
    /// Puts the player back into first person, where the camera is.
    void ExitControl();
    void VoxelObjectDestruction(const Vec3& point, float strength, float fraction);

    void OnStart() override;
    void OnUpdate() override;

protected:
    /// Shows and sounds as `isControlling` and `isAlive` call for.
    virtual void ShowState() = 0;

private:
    /// Ends the driving, and leaves the player wherever the player is.
    void LetGo();
    void LetGoIfPlayerLeft();
    void OnFellOut();
};

class VoxelCarInteraction final : public VoxelVehicle {
public:
    /// Shown while the car is free and whole.
    Ref<SceneObject> pickupGuide;

private:
    void ShowState() override;
};

}  // namespace Rubbleyard
