/*
 * Checks the rules of characters and their weapons at their exact limits by calling the game's
 * methods directly instead of playing through the controls. The fixture starts the proving ground
 * with one character for a test to work on, and its helpers build what the rules react to: a block
 * that strikes the chest, a hit on one part, or a weapon that records the calls it gets. Effects
 * may take some frames to show, so tests run frames between a call and the check of its result.
 */
#include "content/characters/Characters.h"
#include "content/characters/WeaponClips.h"
#include "content/props/Props.h"
#include "content/voxels/Breakable.h"
#include "content/weapons/Guns.h"
#include "engine/animation/Animator.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/CharacterData.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/characters/VoxelCharacterPath.h"
#include "game/core/GameManager.h"
#include "game/core/Setting.h"
#include "game/sandbox/GiveWeapon.h"
#include "game/voxel/VoxelCollider.h"
#include "game/weapons/GunController.h"
#include "game/weapons/InteractiveCollider.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

/// Writes down what its holder tells it.
struct RecordingWeapon : WeaponController {
    void SetAttack() override { heard += "fire "; }
    void TpsAttackStart() override { heard += "start "; }
    void TpsAttackEnd() override { heard += "end "; }
    void TpsAttackTrigger() override { heard += "trigger "; }
    // A word and a space for each call, in the order they came, so one comparison checks order,
    // number and absence together: "start end " proves that nothing fired in between.
    std::string heard;
};

/// The corners of the characters' rules, reached by calling into a running map.
class CharacterRules : public PlayTest {
protected:
    void SetUp() override {
        StartPlaying({.scene = Scenes::ProvingGround});
        character = AddCharacter(0);
    }

    // Makes a character of the first look, 4 ahead and `right` to the side, and runs five frames
    // so that it has settled before a test touches it.
    RagdollDrag& AddCharacter(float right) {
        RagdollDrag& added = Characters::All().front().Instantiate({Ahead(4, right)});
        RunFrames(5);
        return added;
    }

    // Builds the least that a hand can hold: a root object, a body and the recording weapon. The
    // mode and the clip decide which calls it will hear, and the clip may be null for a test that
    // does not attack. The reference is good until the weapon's object is destroyed.
    static RecordingWeapon& MakeWeapon(ATMode mode, SharedClip attack) {
        SceneObject& root = SceneObject::Create("Weapon");
        auto& weapon = root.Add<RecordingWeapon>();
        weapon.rb = root.Add<RigidBody>();
        weapon.attachCategories = WeaponController::AttachCategories::Stable;
        weapon.ATMode = mode;
        weapon.tps_attack = std::move(attack);
        return weapon;
    }

    // Takes a pointer to a member of CharacterData, so Part(&CharacterData::Head) yields the path
    // component of that character's head.
    VoxelCharacterPath& Part(CharacterData::Part CharacterData::*part) const {
        return (character->Require<CharacterData>().*part)->Require<VoxelCharacterPath>();
    }

    /// Tells the chest that a block of `mass` has struck it at `speed`.
    void Strike(float speed, float mass, bool hard) {
        SceneObject& block = SceneObject::Create("Block", Part(&CharacterData::Body).GetTransform().Position());
        RigidBody& body = block.Add<RigidBody>(RigidBodyDesc{.mass = mass, .kinematic = true});
        Collider& collider = block.Add<BoxCollider>();
        // The block sits inside the chest, so with its collider on the physics could report a
        // contact of its own. This way the one collision is the one handed over below.
        collider.SetEnabled(false);
        if (hard) block.Add<InteractiveCollider>();
        block.Add<Kelmora::VoxelCollider>();
        RagdollLimb& chest = *character->toDrag->LimbOf(*Part(&CharacterData::Body).pathBoneInAnimator);
        // The normal and the velocity point the same way, so the whole of `speed` counts as impact
        // and none of it as a glancing part.
        character->OnLimbCollisionEnter(
            chest, {collider, &body, block.GetTransform().Position(), Axis::Right, Axis::Right * speed});
        block.Destroy();
        // Lets what the strike has set off take place before the caller looks at the result.
        RunFrames(3);
    }

    // Leaves all but the damage at zero, so what a test sees comes from the damage and not from a
    // push.
    static void Hit(VoxelCharacterPath& part, int damage) {
        part.TakeDamageToBody({}, Axis::Forward, 0, 0, 0, damage, MaterialLevel::plant, 0);
    }

    TPSWeaponeController& Hand() const { return *character->m_tpsweaponeController; }

    Ref<RagdollDrag> character;
};

TEST_F(CharacterRules, APartsHealthFollowsDamageAndVoxelLossAndOnlyAVitalOneKills) {
    VoxelCharacterPath& arm = Part(&CharacterData::LeftArm);
    arm.SetCurrentHealth(100);
    arm.OnDesctructionPercentange({}, 1, 0.5f);
    arm.OnDesctructionPercentange({}, 1, 0.4f);
    arm.AddForceToBody(Axis::Up, 10, 0.1f);
    // From 100, the two reports of lost voxels and the push together must leave exactly 20.
    EXPECT_EQ(arm.currentHealth(), 20);
    Hit(arm, 500);
    // Health stops at zero: 20 less 500 does not become -480. The arm is then used up, yet its
    // character lives.
    EXPECT_EQ(arm.currentHealth(), 0);
    EXPECT_TRUE(character->isAlive);

    VoxelCharacterPath& head = Part(&CharacterData::Head);
    // Without blood no drip may appear; with it one appears, and a second report must not add
    // another. The case without blood has to come first, because a drip once made would still be
    // counted.
    for (const auto& [bloodOn, drips] : {std::pair(false, 0u), {true, 1u}, {true, 1u}}) {
        Setting::Instance()->currentSetting.bloodOn = bloodOn;
        head.OnDesctructionPercentange({}, 1, 1);
        EXPECT_EQ(head.Object().GetAllInTree<ParticleSystem>().size(), drips);
    }

    Hand().AttachWeapone(MakeWeapon(ATMode::Loop, nullptr));
    // With this flag even a hit of 0 damage kills. The weapon is attached beforehand to show that
    // death empties the hand as well.
    head.oneHitShot = true;
    Hit(head, 0);
    EXPECT_FALSE(character->isAlive || Hand().currentWeapone);
}

TEST_F(CharacterRules, OnlyAHardBodyAboveTheThresholdKnocksDownAndOnlyAFastOneBreaksVoxels) {
    const Kelmora::VoxelObject& chest = *Part(&CharacterData::Body).voxelObject;
    // What counts is speed times mass, and it has to exceed the threshold. 10 times 200 is exactly
    // 2000 and does nothing, while 10 times 200.1 is 2001 and knocks down. The soft block brings
    // 9000 and still does nothing, as it is not hard.
    character->CollisionDeathThreshold = 2000;
    Strike(10, 200, true);
    Strike(10, 900, false);
    EXPECT_TRUE(character->IsOnItsFeet());
    EXPECT_EQ(chest.GetVoxelCount(), chest.initialVoxelCount);

    Strike(10, 200.1f, true);
    // It is down but alive, and it will not get up by itself.
    EXPECT_TRUE(character->isReady() && character->isAlive && !character->AutoGetUp);

    const Ref<Kelmora::VoxelObject> struck = Part(&CharacterData::Body).voxelObject;
    // Breaking voxels depends on speed alone: a soft block of mass 1 does it at 10.1, where one of
    // mass 900 at exactly 10 did not. The Ref allows for a chest that is destroyed altogether.
    Strike(10.1f, 1, false);
    EXPECT_TRUE(!struck || struck->GetVoxelCount() < struck->initialVoxelCount);
}

TEST_F(CharacterRules, RunningThroughHeavyThingsDoesNoHarm) {
    Transform& body = character->GetTransform();
    PieceTemplate(Props::Safe).Instantiate({body.PointToWorld({0, 0.6f, 3})});
    Wait(0.5f);
    // This tells the character how fast it is moving, but the loop below does the moving by hand,
    // at the same 12 a second, straight towards the safe.
    character->SetCharacterMovingSpeed(12);
    for (int frame = 0; frame < 30; ++frame) {
        body.Translate(body.Forward() * (12.0f / FramesPerSecond));
        RunFrames();
    }
    EXPECT_TRUE(character->IsOnItsFeet());
    for (const auto& part : character->Require<CharacterData>().voxelPaths) {
        EXPECT_TRUE(part && part->GetVoxelCount() == part->initialVoxelCount);
    }
}

TEST_F(CharacterRules, FireKillsOnceAndBurnsHolesAfterAWhile) {
    const Kelmora::VoxelObject& chest = *Part(&CharacterData::Body).voxelObject;
    EXPECT_EQ(character->Object().GetAllInTree<Outline>().size(), 15u);
    character->ActiveFire();
    // Counted between the two calls, so that the second can be shown to add no flames to a
    // character already burning.
    const std::size_t flames = character->Object().GetAllInTree<ParticleSystem>().size();
    character->ActiveFire();
    EXPECT_GE(flames, 15u);
    EXPECT_EQ(character->Object().GetAllInTree<ParticleSystem>().size(), flames);
    EXPECT_FALSE(character->isAlive);
    LookAt(character->GetTransform().Position());
    Wait(2);
    Screenshot("characters-burning");
    // Nothing is burnt away after two seconds, and the first hole has to appear within the next
    // 8.2.
    EXPECT_EQ(chest.GetVoxelCount(), chest.initialVoxelCount);
    WaitUntil([&] { return chest.GetVoxelCount() < chest.initialVoxelCount; }, 8.2f);
}

TEST_F(CharacterRules, ABrokenLimbDropsOffAndTheLimbsGoWithTheirCharacter) {
    const Transform& forearm = *Part(&CharacterData::LeftForeArm).pathBoneInAnimator;
    character->BrokeBone(forearm);
    // Time for the forearm to fall. It must end near the ground while the rest of the character
    // keeps standing.
    Wait(1.5f);
    EXPECT_LT(forearm.Position().y, Feet().y + 0.5f);
    EXPECT_TRUE(character->IsOnItsFeet());

    // A Ref, so that after the character is destroyed it can still be asked whether the limb went
    // with it.
    const Ref<RagdollLimb> pelvis = character->toDrag->Limbs().front();
    character->Object().Hide();
    EXPECT_FALSE(pelvis->Object().IsActive());
    character->Object().Destroy();
    RunFrames(2);
    EXPECT_FALSE(pelvis);
}

TEST_F(CharacterRules, ASwingRunsToItsEndAndAThrowHasItsCoolDown) {
    RecordingWeapon& hammer = MakeWeapon(ATMode::Loop, WeaponClips::MeleeSwing());
    Hand().AttachWeapone(hammer);
    Hand().SetAttack();
    Wait(0.1f);
    // Let go after 0.1 seconds, too early to fire, yet the swing must still play to its end and
    // lower the arm's layer again.
    Hand().SetUnAttack();
    Wait(2);
    EXPECT_EQ(hammer.heard, "start end ") << "and let go before its preparing time, it never fires";
    EXPECT_EQ(character->GetAnimator().LayerWeight(1), 0);

    RecordingWeapon& grenade = MakeWeapon(ATMode::Hold, WeaponClips::ThrowAttack());
    // The cool-down of 5 seconds is far longer than the waits that follow, so if the next attack
    // is allowed, the end of the clip has allowed it.
    grenade.attackDuration = 5;
    Hand().AttachWeapone(grenade);
    // Taking up the grenade must have released the hammer, both as a held weapon and as a child in
    // the scene.
    EXPECT_FALSE(hammer.holder || hammer.Object().Parent());
    Hand().SetAttack();
    Wait(1);
    // In this mode letting go starts the throw. The attack asked for straight afterwards falls
    // into the cool-down and is refused.
    Hand().SetUnAttack();
    Hand().SetAttack();
    EXPECT_FALSE(Hand().IsAttacking());
    Wait(0.6f);
    EXPECT_EQ(grenade.heard, "fire trigger end ");
    Hand().SetAttack();
    EXPECT_TRUE(Hand().IsAttacking()) << "the clip's end has cut the cool-down short";

    // Destroyed in the middle of an attack, so the hand has to notice by itself that its weapon is
    // gone.
    grenade.Object().Destroy();
    Wait(1);
    EXPECT_EQ(character->GetAnimator().LayerWeight(1), 0) << "the empty hand does not stay raised";
}

TEST_F(CharacterRules, AWeaponHasOneHolderAndOnlyThatOneReloadsIt) {
    TPSWeaponeController& other = *AddCharacter(2).m_tpsweaponeController;
    Ref<GunController> gun;
    // The maker stores the pistol in `gun` when AttachDefaultWp calls it, which is how the test
    // gets hold of a weapon it did not create itself. It captures `gun` by reference, so that
    // variable must still exist at the call.
    Hand().defaultWeapone = {"Default", [&gun](SceneObject& root) -> WeaponController& {
                                 gun = Guns::Pistol().Instantiate(Placement::Under(root)).Get<GunController>();
                                 return *gun;
                             }};
    Hand().AttachDefaultWp();
    Wait(1);
    other.AttachWeapone(gun);
    // Time in which the first hand could take the gun back or get another default one. It must
    // stay empty.
    Wait(1.5f);
    EXPECT_FALSE(Hand().currentWeapone);
    EXPECT_FALSE(GiveWeapon(*gun)) << "nor through a menu that was left open";
    EXPECT_EQ(gun->holder.Get(), &other);

    other.DropWp();
    gun->currentArmor = 0;
    // Empties the gun by hand and raises the event that goes with it. A hand that has dropped the
    // gun must no longer listen, or its character would play a reload for a weapon it does not
    // hold.
    gun->OnArmorUpdated.Raise(0);
    RunFrames(10);
    EXPECT_NE(other.ragdoll->GetAnimator().CurrentState(1), "Reload");

    Hand().AttachWeapone(gun);
    Hand().SetAttack();
    EXPECT_FALSE(Hand().IsAttacking());
    // The gun is still empty when it is taken up, so attacking is refused and the reload has to
    // run its full time.
    EXPECT_NEAR(WaitUntil([&] { return gun->IsArmorReady(); }), GunController::ReloadTime, 0.05f);
}

TEST_F(CharacterRules, AVehicleReleasesThePossessedAndTheDeadCannotBePossessed) {
    GameManager& game = *GameManager::Instance();
    game.ActiveTPS(*character);
    game.CarControllerActive();
    EXPECT_FALSE(character->isControlling);

    // Back to first person first, so that the last check shows the dead character was refused: had
    // ActiveTPS accepted it, the mode would have changed.
    game.ActiveFps();
    character->CharatcerDeath();
    game.ActiveTPS(*character);
    EXPECT_EQ(game.controlMode, ControlMode::FPS);
}

}  // namespace
}  // namespace Rubbleyard
