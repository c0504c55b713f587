/*
 * Plays with characters as a player would: spawns them, drags them by a limb, shoots them,
 * possesses them and has them fight. The tests act through fingers, buttons and the stick, then
 * read the ragdoll, the animator and the game's control mode to see whether they agree. Physics
 * and animation need time, so an action is followed by a wait, either for a fixed time or until
 * the character reaches the state the next step relies on. In these checks isReady() is true of a
 * character that is down, and IsOnItsFeet() of one that stands.
 */
#include <set>

#include "content/characters/Characters.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "game/characters/CharacterData.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/GameManager.h"
#include "game/player/CharacterThirdController.h"
#include "game/weapons/GunController.h"
#include "play/PlayTest.h"
#include "support/play/Controls.h"

namespace Rubbleyard {
namespace {

using Characters = PlayTest;

/// How far the limbs are from the bones that show them.
float WidestGap(const RagdollDrag& character) {
    // The limbs belong to the physics and the bones to the animation. The largest distance over
    // all of them shows whether the two have come apart anywhere.
    float gap = 0;
    for (const Ref<RagdollLimb>& limb : character.toDrag->Limbs()) {
        gap = std::max(gap, Distance(limb->GetTransform().Position(), limb->AnimatorBone().Position()));
    }
    return gap;
}

/// A place on the ground that the camera behind a character can see.
Vec3 Beside(const RagdollDrag& character) {
    return character.GetTransform().PointToWorld({1.8f, 0, -0.3f});
}

ControlMode Mode() {
    return GameManager::Instance()->controlMode;
}

TEST_F(Characters, LandWhereTheyAreSpawnedAndStandStill) {
    StartPlaying({.scene = Scenes::ProvingGround});
    std::vector<RagdollDrag*> row;
    float right = -2.5f;
    // Fixed once, so that the row stays straight and the later aim meets its middle whatever the
    // camera does while spawning.
    const Quat heading = MainCamera().GetTransform().Rotation();
    // Written in full because Characters alone names the test fixture in this file.
    for (const auto& look : Rubbleyard::Characters::All()) {
        // The looks stand side by side one apart, starting at -2.5, then -1.5, and so on.
        row.push_back(&SpawnCharacter(std::string(look.Name()), Feet() + heading * Vec3(right++, 0, 3.4f)));
    }
    LookAt(Feet() + heading * Vec3(0, 1.1f, 3.4f));
    Screenshot("characters-standing");

    // The planted foot is compared with this place after three seconds, so a character that slides
    // while it stands is noticed.
    const Vec3 foot = row[0]->Object().FindDescendant("LeftFoot")->GetTransform().Position();
    float fastest = 0;
    // The top speed of any limb over three seconds, which also catches a short twitch that the
    // final positions would not show.
    for (int frame = 0; frame < 3 * FramesPerSecond; ++frame) {
        RunFrames();
        for (const auto& limb : row[0]->toDrag->Limbs()) fastest = std::max(fastest, Length(limb->Body().Velocity()));
    }
    EXPECT_LT(fastest, 0.2f) << "no faster than it breathes and shifts its weight";
    EXPECT_THAT(row[0]->Object().FindDescendant("LeftFoot")->GetTransform().Position(), IsNear(foot, 0.003f));
    for (const RagdollDrag* character : row) {
        EXPECT_NEAR(character->GetTransform().Position().y, Feet().y, 0.05f);
        EXPECT_LT(WidestGap(*character), 0.02f);
        EXPECT_EQ(character->Require<CharacterData>().voxelPaths.size(), 15u);
    }
}

TEST_F(Characters, AreDraggedByALimbAndGetUpFromBackAndFace) {
    StartPlaying({.scene = Scenes::ProvingGround});
    RagdollDrag& character = SpawnCharacter("Builder");
    const float ground = character.GetTransform().Position().y;
    // Taken while it still stands, so each lift goes to the same height, 1 above where the head
    // was.
    const Vec3 above = MiddleOf(character, "Head") + Axis::Up;
    const Vec3 right = MainCamera().GetTransform().Right();
    LookAt(MiddleOf(character, "Body"));

    // How it lands is up to physics, so it is swung by one limb after another until it has lain both ways.
    std::set<std::string> getUps;
    float side = 1;
    for (const char* limb : {"LeftHand", "Head", "RightFoot", "RightHand", "Body", "LeftLeg", "Head", "Hips"}) {
        if (getUps.size() == 2) break;
        // The first swing goes to the left, the next to the right, and so on, to make it land
        // differently.
        side = -side;
        FingerDown(MiddleOf(character, limb));
        FingerSlide(above, 0.7f);
        Wait(0.6f);
        EXPECT_GT(MiddleOf(character, "Hips").y, ground + 1) << "it hangs from the finger";
        EXPECT_LT(WidestGap(character), 0.1f);
        if (getUps.empty()) Screenshot("characters-dragged");
        // `above` is 1 over the head, so going down 2.2 brings the finger 1.2 below the standing
        // head's height, and 0.6 to one side.
        FingerSlide(above + right * (0.6f * side) + Axis::Down * 2.2f, 0.8f);
        Wait(1);
        EXPECT_TRUE(character.isReady()) << "it does not get up while it is held";
        FingerUp();
        WaitUntil([&] { return !character.toDrag->IsFreeFalling(); }, 3);

        // Read as soon as it has stopped falling freely: the place is compared with where it
        // stands later, and the state names the way in which it is getting up.
        const Vec3 lay = MiddleOf(character, "Hips");
        const std::string getUp = character.GetAnimator().CurrentState();
        Wait(0.55f);
        if (getUps.insert(getUp).second) Screenshot("characters-" + getUp);
        WaitUntil([&] { return character.IsOnItsFeet(); }, 1.5f);
        // It has to stand up where its hips lay, at the height of the ground, and not jump back to
        // where it was picked up.
        EXPECT_THAT(character.GetTransform().Position(), IsNear({lay.x, ground, lay.z}, 0.1f));
        EXPECT_GT(MiddleOf(character, "Head").y, ground + 1.4f);
    }
    // A set keeps its strings sorted, so the order in which the two ways came up does not matter.
    EXPECT_THAT(getUps, testing::ElementsAre("GetUpBack", "GetUpFace"));
}

TEST_F(Characters, LoseVoxelsWhereTheyAreShotAndDieOfAVitalPart) {
    StartPlaying({.scene = Scenes::ProvingGround});
    // The player's starting weapon has to be in the hand before a tap on Attack can fire it.
    WaitUntil(HeldWeapon);
    RagdollDrag& character = SpawnCharacter("Chef", Ahead(3));
    const CharacterData& parts = character.Require<CharacterData>();
    // Names the parts that have lost voxels since the start, in the order of voxelPaths, so a shot
    // that also harms a neighbour is noticed.
    const auto wounded = [&parts] {
        std::vector<std::string> names;
        for (const auto& part : parts.voxelPaths) {
            if (part->GetVoxelCount() < part->initialVoxelCount) names.push_back(part->Object().Name());
        }
        return names;
    };
    const auto shoot = [&](std::string_view limb) {
        LookAt(MiddleOf(character, limb));
        Tap("Attack");
        Wait(0.3f);
    };

    shoot("RightUpLeg");
    EXPECT_THAT(wounded(), testing::ElementsAre("ChefRightUpLeg"));
    EXPECT_TRUE(character.isReady()) << "a hit throws it down";
    // The next shot aims at the standing body, so it waits until the character is up again.
    WaitUntil([&] { return character.IsOnItsFeet(); }, 5);

    shoot("Body");
    EXPECT_TRUE(character.isAlive);
    EXPECT_NE(parts.Body->Object().GetInTree<ParticleSystem>(), nullptr) << "a vital part bleeds";
    Screenshot("characters-shot");

    // One shot to the head need not kill, so up to six are fired, with a wait before each for it
    // to stand again.
    for (int shots = 0; character.isAlive && shots < 6; ++shots) {
        WaitUntil([&] { return character.IsOnItsFeet(); }, 5);
        shoot("Head");
    }
    EXPECT_FALSE(character.isAlive);
    Wait(4);
    EXPECT_TRUE(character.isReady()) << "the dead stay down";
    LookAt(MiddleOf(character, "Body"));
    Screenshot("characters-dead");

    FingerDown(MiddleOf(character, "Body"));
    Wait(0.3f);
    // The dead are neither dragged by a finger nor offered for control when tapped.
    EXPECT_FALSE(character.dragging);
    FingerUp();
    Tap(MiddleOf(character, "Body"));
    EXPECT_FALSE(IsVisible("Control"));
}

TEST_F(Characters, AreKnockedDownForGoodByAHeavyProp) {
    StartPlaying({.scene = Scenes::ProvingGround});
    // The safe starts 3.5 to the side of the character, which leaves it room to gain speed.
    const Vec3 beside = Ahead(4, -2.5f);
    RagdollDrag& character = SpawnCharacter("Officer", Ahead(4, 1));
    const Vec3 chest = MiddleOf(character, "Body");
    const SceneObject& safe = Spawn("Safe", beside);
    Wait(1);
    LookAt(Ahead(0) + (chest - Feet()) - Axis::Right);

    FingerDown(CenterOf(safe));
    const Vec3 lifted{beside.x, chest.y, beside.z};
    FingerSlide(lifted, 0.6f);
    // The finger goes on past the chest by half the way it came: from -2.5 through 1 to 2.75. The
    // safe is thus still moving when it strikes instead of slowing down in front of the body.
    FingerSlide(chest + (chest - lifted) * 0.5f, 0.75f);
    FingerUp();
    Screenshot("characters-knocked-down");
    Wait(5);
    // Knocked down for good does not mean dead: five seconds later it is alive and still lying.
    EXPECT_TRUE(character.isAlive);
    EXPECT_TRUE(character.isReady());
    EXPECT_LT(MiddleOf(character, "Head").y, Feet().y + 0.7f);
}

TEST_F(Characters, ArePossessedToRunJumpAimFireAndLeave) {
    StartPlaying({.scene = Scenes::ProvingGround});
    RagdollDrag& character = SpawnCharacter("Skater");
    const Transform& body = character.GetTransform();
    Possess(character);
    EXPECT_EQ(Mode(), ControlMode::TPS);
    // There is nothing to attack with before a weapon is held, so the button is hidden.
    EXPECT_FALSE(IsVisible("Attack"));
    Screenshot("characters-possessed");

    const Vec3 start = body.Position();
    const Vec3 right = MainCamera().GetTransform().Right();
    // The stick is read relative to the camera, so pushing it right must turn the body to the
    // camera's right. 2.7 in 0.6 seconds is an average of 4.5 a second, start-up included.
    PushStick({1, 0});
    Wait(0.6f);
    EXPECT_THAT(body.Forward(), IsNear(right, 0.02f));
    EXPECT_THAT(body.Position(), IsNear(start + right * 2.7f, 0.3f));
    Screenshot("characters-running");
    ReleaseStick();
    Tap("Jump");
    Wait(0.35f);
    EXPECT_NEAR(body.Position().y, start.y + 1.2f, 0.1f);
    Screenshot("characters-jumping");
    Wait(1);
    EXPECT_EQ(character.GetAnimator().CurrentState(), "Move");

    // The cast throws if the rifle is no GunController, which ends the test here instead of at a
    // later use.
    auto& gun = dynamic_cast<GunController&>(Equip("Rifle", Beside(character)));
    LookAt(body.PointToWorld({8, 3, 4}));
    FingerDown("Attack");
    Wait(1);
    const CharacterThirdController& controller = *CharacterThirdController::Instance();
    const Transform& muzzle = *gun.m_shotPoint;
    // Measured from the muzzle and not from the camera, since the arm has to bring the barrel
    // itself in line with the point aimed at.
    EXPECT_LT(AngleBetween(muzzle.Forward(), controller.GetArmingPosition() - muzzle.Position()), 1.5f);
    EXPECT_FLOAT_EQ(controller.tpsCamera->thirdPerson->cameraDistance, 2);
    EXPECT_LT(gun.currentArmor, gun.maxArmor);
    EXPECT_EQ(TextOf("Ammunition/Count"), std::to_string(gun.currentArmor));
    Screenshot("characters-firing");

    // The finger stays down all through: the gun empties itself, the aim drops for the reload, and
    // firing must start again without a new press.
    WaitUntil([&] { return gun.currentArmor == 0; });
    Wait(1);
    EXPECT_FALSE(controller.arming);
    Screenshot("characters-reloading");
    WaitUntil([&] { return gun.isAttackHolding; }, 2);

    // With the attack still held.
    Tap("Exit");
    EXPECT_EQ(Mode(), ControlMode::FPS);
    // Leaving has to end the attack and the arm's aiming as well, although no finger has been
    // lifted.
    EXPECT_FALSE(character.isControlling || gun.isAttackHolding || character.m_armIK->IsEnabled());
    FingerUp();
    WaitFor("Fly");
}

TEST_F(Characters, StrikeWithEveryKindOfMeleeWeaponWhenPossessed) {
    for (const std::string weapon : {"Hammer", "Light saber", "Chainsaw"}) {
        SCOPED_TRACE(weapon);
        StartPlaying({.scene = Scenes::ProvingGround});
        const Vec3 near = Ahead(2.4f, 1.5f);
        const RagdollDrag& attacker = SpawnCharacter("Builder", Ahead(4.4f, 1.5f));
        const RagdollDrag& victim = SpawnCharacter("Zombie", near + Axis::Back * 0.8f);
        Possess(attacker);
        Equip(weapon, Beside(attacker));
        const Vec3 way = victim.GetTransform().Position() - attacker.GetTransform().Position();
        // Turns the way to the victim from world directions into the stick's, which are relative
        // to the view. Looking along +X is a yaw of 90, and turned back by that a way along +X
        // becomes (0, 1), straight forward.
        const Vec3 stick = Normalized(Horizontal(Quat::Euler(0, -YawOf(Ahead(1) - Feet()), 0) * way));
        PushStick({stick.x, stick.z});
        // Walks until the hips are within 1.75, close enough for a melee weapon, and lets go of
        // the stick before striking.
        WaitUntil([&] { return Distance(MiddleOf(attacker, "Hips"), MiddleOf(victim, "Hips")) < 1.75f; }, 2);
        ReleaseStick();
        FingerDown("Attack");
        WaitUntil([&] { return victim.isReady(); }, 2);
        Wait(0.1f);
        Screenshot("characters-" + weapon.substr(0, weapon.find(' ')));
        EXPECT_TRUE(attacker.IsOnItsFeet());
    }
}

TEST_F(Characters, ThrowAGrenadeWhenPossessed) {
    StartPlaying({.scene = Scenes::ProvingGround});
    const RagdollDrag& character = SpawnCharacter("Officer");
    Possess(character);
    // A Ref, because a grenade does not last and its place is read some time after the throw.
    const Ref grenade = Equip("Grenade", Beside(character));
    FingerDown("Attack");
    Wait(0.8f);
    Screenshot("characters-throwing");
    // The grenade is held ready while the finger is down and leaves the hand on release.
    FingerUp();
    Wait(1.2f);
    // In the character's own directions, so z is how far ahead it went and x how far it strayed,
    // whichever way the character faces.
    const Vec3 thrown = character.GetTransform().PointToLocal(grenade->GetTransform().Position());
    EXPECT_GT(thrown.z, 7);
    EXPECT_LT(std::abs(thrown.x), 1.5f);
    EXPECT_FALSE(IsVisible("Attack"));
}

TEST_F(Characters, AreLeftForAnotherAndStopAttackingWithoutTheirWeapon) {
    StartPlaying({.scene = Scenes::ProvingGround});
    RagdollDrag& second = SpawnCharacter("Zombie", Ahead(4, 1.5f));
    RagdollDrag& first = SpawnCharacter("Astronaut", Ahead(3, -2.5f));
    Possess(first);
    const WeaponController& pistol = Equip("Pistol", Beside(first));
    LookAt(first.GetTransform().PointToWorld({0, 6, 9}));
    FingerDown("Attack");
    Wait(0.6f);
    // Thrown away while the attack is held, so the pistol must stop firing and the arm must come
    // down without the finger being lifted.
    Tap("Throw");
    EXPECT_FALSE(pistol.holder || pistol.isAttackHolding || first.m_armIK->IsEnabled());
    EXPECT_FALSE(CharacterThirdController::Instance()->arming || IsVisible("Ammunition"));
    FingerUp();

    // Goes straight from one character to the other without Exit, so taking the second has to
    // release the first.
    Possess(second);
    EXPECT_FALSE(first.isControlling);
}

TEST_F(Characters, PutThePlayerBackInFirstPersonWhenTheyDie) {
    StartPlaying({.scene = Scenes::ProvingGround});
    RagdollDrag& character = SpawnCharacter("Zombie", Ahead(4.2f));
    Possess(character);
    const WeaponController& shotgun = Equip("Shotgun", Beside(character));
    Choose("Grenade");
    // Puts the grenade beside the character's feet, near enough for the blast to kill it.
    Tap(character.GetTransform().PointToWorld({0.7f, 0, -0.3f}));
    Tap("CloseSpawnPanel");
    Wait(1);
    Tap(CenterOf(*FindObject("Grenade")));
    Tap("Use");
    WaitUntil([&] { return !character.isAlive; }, 8);
    EXPECT_EQ(Mode(), ControlMode::FPS);
    // Death must end possession by itself and make the hand let go of its weapon.
    EXPECT_FALSE(character.isControlling || shotgun.holder);
    Wait(2.5f);
    Screenshot("characters-blown-up");
    // The player's own controls have to work again, not merely the mode be switched.
    EXPECT_TRUE(CanTap("Fly"));
}

}  // namespace
}  // namespace Rubbleyard
