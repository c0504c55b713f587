#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "game/core/ControlMode.h"
#include "game/core/GameConfiguration.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

class CameraFreelookController;
class CharacterThirdController;
class ParticleSystem;
class RagdollDrag;
class VirtualCamera;

/// The hub of a play scene: knows what the player controls, and switches between the ways of playing.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr std::string_view BATTLE_CHANGE = "BATTLE_CHANGE";

    /// At least one.
    std::vector<Ref<Transform>> respawnPositions;
    Ref<ParticleSystem> spawnEffect;
    AudioClip spawnClip;
    bool isBattle = false;
    /// From the speed of a collision to the range within which it breaks voxels.
    float relativeScale = 0.25f;
    Ref<VirtualCamera> currentCamera;
    /// The camera that is taking over.
    Ref<VirtualCamera> targetCamera;
    std::optional<GameConfiguration> Configuration;
    ControlMode controlMode = ControlMode::FPS;
    /// The arms and the weapon that show in first person.
    Ref<SceneObject> FpsWpObject;
    Ref<CharacterThirdController> characterThirdController;
    Ref<CameraFreelookController> freelookController;

    /// Makes a camera that blends in and replaces the one before. The caller points it at its target.
    VirtualCamera& SetActiveCamera(const Template<VirtualCamera>& activeCamera);

    /// Back to first person, where the rig stands.
    void ActiveFps();
    /// Back to first person at a position, facing as the main camera does.
    void ActiveFps(const Vec3& m_postition);
    /// Possesses a character, unless it is dead.
    void ActiveTPS(RagdollDrag& targetPick);
    /// Prepares for driving; the caller sets `controlMode`.
    void CarControllerActive();

    void PlaySpawnEffect(const Vec3& position);
    Vec3 GetRespawnPosition() const;
    void RespawnPlayer();

    void OnCreate() override;

private:
    void OnInitialize() override { ActiveFps(); }

    void LeaveFirstPerson();
    void LeaveThirdPerson();
    Routine SwitchCamera(Ref<VirtualCamera> from, Ref<VirtualCamera> to);
};

}  // namespace Rubbleyard
