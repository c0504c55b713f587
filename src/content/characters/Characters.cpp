#include "content/characters/Characters.h"

#include "content/characters/CharacterFootsteps.h"
#include "content/characters/HumanBody.h"
#include "content/characters/HumanController.h"
#include "content/effects/Effects.h"
#include "content/voxels/ModelLibrary.h"
#include "content/weapons/Guns.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/CapsuleController.h"
#include "game/characters/CharacterFooting.h"
#include "game/characters/HumanAiController.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/characters/VoxelCharacterBuilder.h"
#include "game/core/Layers.h"
#include "game/sandbox/InteractionObject.h"

namespace Rubbleyard::Characters {
namespace {

using namespace HumanRig;

struct Look {
    const char* name;
    /// What its AI draws in a battle when no weapon lies near.
    Template<WeaponController> (*gun)(const Vec3& home);
};

constexpr std::array Looks{Look{"Builder", Guns::Shotgun},       Look{"Skater", Guns::Pistol},
                           Look{"Officer", Guns::Rifle},         Look{"Chef", Guns::BeltFedGun},
                           Look{"Astronaut", Guns::PlasmaRifle}, Look{"Zombie", Guns::Pistol}};

/// Where a default weapon spends the seconds between being made and being drawn.
constexpr Vec3 OutOfSight{0, -20, 0};

constexpr LayerMask Floor{Layers::Default, Layers::Ground};
constexpr Vec3 CameraPivot{0, 1.6f, 0};
/// Where an AI's shots go: at the chest of someone who stands at its usual range.
constexpr Vec3 RestingAim{0, 1.1f, 8};
/// Firm enough to lift the whole body by one hand.
constexpr float DragPower = 1.94f;
/// Low enough for a swung safe to do it at a speed that does not also break the body.
constexpr float KnockDownMomentum = 1000;
/// A grenade would vanish inside the fist.
constexpr Vec3 Fingertips{0, -3.6f * CellSize, 0};
/// Guns are modelled to the first-person view, and would look like toys in the chunky fist.
constexpr float HeldGunScale = 1.3f;
/// Of an AI that has never wandered, which sets a speed of its own.
constexpr float JoggingSpeed = 5;
constexpr float Acceleration = 14;

Transform& AddSocket(SceneObject& hand, std::string name, float pitch, const Vec3& place = FistCenter,
                     float scale = 1) {
    Transform& socket = hand.AddChild(std::move(name), place, Quat::Euler(pitch, 0, 0)).GetTransform();
    socket.SetLocalScale(Vec3(scale));
    return socket;
}

void AddWeaponHand(RagdollDrag& character, const HumanBones& bones) {
    SceneObject& root = character.Object();
    character.armPoint = root.AddChild("AimPoint", RestingAim).GetTransform();

    auto& hand = root.Add<TPSWeaponeController>();
    hand.ragdoll = character;
    hand.armTransform = character.armPoint;
    hand.rightHandtransormRanged = AddSocket(*bones[RightHand], "RangedSocket", BarrelPitch, FistCenter, HeldGunScale);
    hand.rightHandtransormStable = AddSocket(*bones[RightHand], "StableSocket", HaftPitch);
    hand.rightHandtransormExplosive = AddSocket(*bones[RightHand], "ExplosiveSocket", BarrelPitch, Fingertips);
    character.m_tpsweaponeController = hand;

    // The chest does most of the aiming, which keeps both hands on the gun.
    auto& aim = root.Add<AimIK>();
    aim.chain = {{bones[Body]->GetTransform(), 0.8f}, {bones[RightArm]->GetTransform(), 0.5f}};
    aim.aimer = hand.rightHandtransormRanged;
    aim.target = character.armPoint;
    aim.SetEnabled(false);
    character.m_armIK = aim;
}

void AddMovement(RagdollDrag& character) {
    SceneObject& root = character.Object();
    character.m_characterController = root.Add<CapsuleController>(CapsuleControllerDesc{.radius = 0.4f});
    character.m_characterController->SetEnabled(false);
    character.cameraTarget = root.AddChild("CameraTarget", CameraPivot).GetTransform();

    auto& footing = root.Add<CharacterFooting>();
    footing.ragdoll = character;
    footing.ground = Floor;
    footing.agent = root.Add<NavigationAgent>();
    footing.agent->SetEnabled(false);
}

void AddAi(RagdollDrag& character) {
    auto& ai = character.Object().Add<HumanAiController>();
    ai.ragdollFilter = character;
    ai.tpsWpControler = character.m_tpsweaponeController;
    ai.agent = character.Require<NavigationAgent>();
    ai.agent->speed = JoggingSpeed;
    ai.agent->acceleration = Acceleration;
    character.AiControler = ai;
}

RagdollDrag& Build(SceneObject& root, const Look& look) {
    auto& character = root.Add<RagdollDrag>();
    character.DragPower = DragPower;
    character.CollisionDeathThreshold = KnockDownMomentum;
    character.Animate = true;
    character.GroundMaskForGetup = Floor;
    character.fireTemplate = Effects::BodyFire();

    const HumanBones bones = AddHumanBody(character, root.Name());
    character.toDrag = root.Add<RagdollAnimator>(HumanRagdoll(bones, root.Add<Animator>(HumanController()), Floor));
    character.toDrag->receiver = character;
    AddWeaponHand(character, bones);
    AddMovement(character);
    AddAi(character);
    character.m_tpsweaponeController->defaultWeapone = look.gun(OutOfSight);

    root.Add<CharacterInteractionManager>();
    root.Add<CharacterInteraction>().objectName = root.Name();
    root.Add<VoxelCharacterBuilder>();
    auto& footsteps = root.Add<CharacterFootsteps>();
    footsteps.character = character;
    footsteps.feet = Footfalls::AddFeet(root);
    // Towards a player who has just arrived, since a spawned copy keeps its template's rotation.
    root.GetTransform().LookAlong(Axis::Back);
    root.SetTag(Tags::Character);
    root.SetLayer(Layers::CharacterCapsule);
    return character;
}

}  // namespace

std::vector<Template<RagdollDrag>> All() {
    std::vector<Template<RagdollDrag>> characters;
    for (const Look& look : Looks) {
        characters.emplace_back(look.name, [look](SceneObject& root) -> RagdollDrag& { return Build(root, look); });
    }
    return characters;
}

std::vector<SpawnObject> CatalogueItems() {
    std::vector<SpawnObject> items;
    for (const Template<RagdollDrag>& character : All()) {
        items.push_back(
            {.spawnObject = character, .spawnSprite = IconOf(character.Name()), .categories = Categories::Characters});
    }
    return items;
}

}  // namespace Rubbleyard::Characters
