/*
 * Puts together a playable scene around the world that a map supplies. BuildPlayScene sets the
 * layer rules, makes the camera, the shell and the effect pools, and then hangs the managers on
 * one object. The HUD is made once the spawn and interaction managers exist, since it takes both.
 * The player comes last, because the rig starts at a respawn position and registers itself with
 * the game manager.
 */
#include "content/scenes/PlayScene.h"

#include "content/audio/CommonSounds.h"
#include "content/effects/Effects.h"
#include "content/effects/Impacts.h"
#include "content/hud/Hud.h"
#include "content/player/PlayerRig.h"
#include "content/player/Possession.h"
#include "content/shell/Shell.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Light.h"
#include "engine/render/PostVolume.h"
#include "engine/storage/Resources.h"
#include "game/core/EffectPoolManager.h"
#include "game/core/Layers.h"
#include "game/core/SoundManager.h"
#include "game/player/CharacterThirdController.h"
#include "game/player/ScreenDragListener.h"
#include "game/sandbox/TouchEventManager.h"
#include "game/sandbox/TouchInteractiveManager.h"
#include "game/voxel/ByteController.h"

namespace Rubbleyard {

namespace {

/// What a finger and the centre probe can meet.
constexpr LayerMask Touchable{Layers::Default, Layers::Ground, Layers::Limb, Layers::Unqueried};
// Copies of an impact for each material's pool.
constexpr int ImpactsInAdvance = 8;

// Every slot gets an audio source of its own, so a sound in one slot need not cut off that in
// another.
void AddSounds(SceneObject& managers) {
    SoundManager& sounds = managers.Add<SoundManager>();
    for (Ref<AudioSource>& source : sounds.sounds) source = managers.Add<AudioSource>();
    sounds.reloadSound = CommonSounds::Reload;
}

// Counts through the material levels from 0 up to none, so none has to stay the last of them. The
// pools and the sound levels are appended in step, one of each per material.
void CreateEffectPools() {
    auto& effects = SceneObject::Create("Effects").Add<EffectPoolManager>();
    effects.bodyBloodDriping = Effects::BloodDrip();
    for (int level = 0; level < static_cast<int>(MaterialLevel::none); ++level) {
        const auto material = static_cast<MaterialLevel>(level);
        auto& pool = effects.Object().AddChild("ImpactPool").Add<EffectPoolManager::Pool>();
        pool.original = Effects::PooledImpact(material);
        pool._count = ImpactsInAdvance;
        pool._content = pool.Object();
        effects.gunImpacts.emplace_back(pool);
        // The sounds are filed under the name of the pooled effect, so the two have to keep the
        // same name.
        effects.soundEffectLevels.push_back({std::string(pool.original.Name()), CommonSounds::Impacts(material)});
    }
}

void AddTouch(SceneObject& managers) {
    constexpr JointDesc Hold{.swingDrag = 6, .maxAcceleration = 250};
    managers.Add<TouchEventManager>();
    auto& touch = managers.Add<TouchInteractiveManager>();
    touch.hitMask = Touchable;
    // The held thing hangs on a joint to this body. The body is kinematic, so the weight of the
    // thing cannot drag it away from where it is put.
    SceneObject& holder = SceneObject::Create("FingerHold");
    touch.holderBody = holder.Add<RigidBody>(RigidBodyDesc{.kinematic = true});
    touch.holdJoint = holder.Add<Joint>(Hold);
    managers.Add<ScreenDragListener>();
}

GameManager& AddGameManager(SceneObject& managers, const PlaySceneDesc& desc) {
    Use<Resources>().Add(GameConfiguration::ResourceName, GameConfiguration());
    GameManager& game = managers.Add<GameManager>();
    for (const Vec3& point : desc.respawnPoints) {
        game.respawnPositions.emplace_back(managers.AddChild("RespawnPoint", point).GetTransform());
    }
    game.spawnEffect = Effects::AddSpawnEffect(managers);
    game.spawnClip = CommonSounds::Spawn;
    return game;
}

}  // namespace

void SetLayerRules() {
    using namespace Layers;
    // Body parts ride on the bones inside the limbs, which do the colliding for them.
    Physics::SetLayerRules(BodyPart, LayerMask::All(), LayerRule::Ignore);
    // Has to follow the rule above, which covers all layers and would otherwise wipe out this
    // exception.
    Physics::SetLayerRules(BodyPart, {Default, LaserSword}, LayerRule::TriggersOnly);
    // Any trigger sets a shell off, and that of a pickup is mostly air.
    Physics::SetLayerRules(Shell, {Shell, CharacterCapsule, Unqueried}, LayerRule::Ignore);
    // Lets a character's limbs lie within a capsule without the two pushing each other apart.
    Physics::SetLayerRule(CharacterCapsule, Limb, LayerRule::Ignore);
}

SceneObject& CreateCameraAndSun() {
    SceneObject& eye = SceneObject::Create("MainCamera");
    eye.SetTag(Tags::MainCamera);
    // The weapon layer is left to the overlay camera on the player's head, or the gun would be
    // drawn twice.
    eye.Add<Camera>().layers = LayerMask::AllBut({Layers::FirstPersonWeapon});
    eye.Add<AudioListener>();
    eye.Add<PostVolume>();
    SceneObject::Create("Sun", {}, Quat::Euler(46, 62, 0)).Add<Light>(LightKind::Sun);
    return eye;
}

void BuildPlayScene(const PlaySceneDesc& desc) {
    SetLayerRules();
    SceneObject& eye = CreateCameraAndSun();
    // Added here and not in CreateCameraAndSun, which also serves scenes without the managers.
    eye.Add<CameraRig>();
    CreateShell();
    CreateEffectPools();

    SceneObject& managers = SceneObject::Create("Managers");
    managers.Add<ByteController>();
    AddSounds(managers);
    AddTouch(managers);
    auto& interactions = managers.Add<InteractionManager>();
    interactions.rayCastInteractiveMask = Touchable;
    Hud::Create(managers.Add<SpawnObjectManager>(), interactions);
    GameManager& game = AddGameManager(managers, desc);
    // Set before the player is made, so the game manager holds both the possession controller and
    // the rig once this function ends.
    game.characterThirdController = CreatePossession(eye);
    CreatePlayerRig(game, desc.yaw);
}

}  // namespace Rubbleyard
