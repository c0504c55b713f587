/*
 * Plays each explosive through the controls a player has: aiming, throwing, arming from the menu,
 * dropping, stepping on, shooting and firing. Damage is read from voxel counts, health and whether
 * characters live, and timing from the seconds that WaitUntil returns. A Ref that turns empty is
 * the sign that an explosive has gone off, so values needed after the blast are copied while the
 * object still exists. Nearly all tests share one pattern: set up distances, trigger, wait for the
 * object to vanish, then look at what was hurt.
 */
#include "content/weapons/Explosives.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/Layers.h"
#include "game/player/HealthManager.h"
#include "game/voxel/VoxelPiece.h"
#include "game/weapons/explosives/C4.h"
#include "game/weapons/explosives/DrawTrajectory.h"
#include "game/weapons/explosives/RocketLaucher.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

using Arsenal = PlayTest;

// Works for thrown explosives that have a trajectory; a weapon without that component must not be
// passed in.
LineRenderer& PreviewOf(const WeaponController& weapon) {
    return *weapon.Require<ThrownExplosive>().currentTrajectory->lineRenderer;
}

// Takes the smallest distance to the points' connecting segments. For the point (1, 1, 0) and a
// segment from (0, 0, 0) to (2, 0, 0), the dot product 2 over the squared length 4 gives 0.5, so
// the foot is (1, 0, 0) and the distance 1. The line needs at least one point, since the first one
// gives the starting value.
float DistanceToLine(const Vec3& point, const std::vector<Vec3>& line) {
    float nearest = Distance(point, line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec3 along = line[i] - line[i - 1];
        const Vec3 foot = Lerp(line[i - 1], line[i], Dot(point - line[i - 1], along) / LengthSquared(along));
        nearest = std::min(nearest, Distance(point, foot));
    }
    return nearest;
}

int DebrisFasterThan(float speed) {
    return static_cast<int>(
        std::ranges::count_if(FindComponents<Kelmora::VoxelFragment>(), [=](const Kelmora::VoxelFragment* piece) {
            const RigidBody* body = piece->Get<RigidBody>();
            // Fragments without a rigid body are not moving on their own and do not count.
            return body && Length(body->Velocity()) > speed;
        }));
}

TEST_F(Arsenal, GrenadeFollowsItsPreviewAndBlowsAHoleAfterItsFuse) {
    StartPlaying({.scene = Scenes::ProvingGround});
    const Ref grenade = Equip("Grenade");
    const Kelmora::VoxelObject& wall = VoxelsOf("BrickWall");
    WalkTo(CenterOf(wall.Object()), 11);
    LookAt(CenterOf(wall.Object()));

    FingerDown("Attack");
    Wait(0.2f);
    Screenshot("grenade-aiming");
    // A copy, because the flight is compared with the curve as it stood when the finger was
    // lifted.
    const std::vector<Vec3> preview = PreviewOf(*grenade).points;
    // The flight below is followed until it is 6 away from its start, so the preview has to reach
    // at least that far.
    ASSERT_GT(Distance(preview.front(), preview.back()), 6);
    FingerUp();
    RunFrames();
    EXPECT_EQ(HeldWeapon(), nullptr);
    EXPECT_FALSE(PreviewOf(*grenade).IsEnabled());

    const float flight = WaitUntil([&] {
        // Checked on each poll, so the whole first part of the flight has to keep to the curve,
        // not just its end.
        EXPECT_LT(DistanceToLine(grenade->GetTransform().Position(), preview), 0.15f);
        return Distance(grenade->GetTransform().Position(), preview.front()) > 6;
    });
    // The two waits add up to the time since the throw: 0.6 seconds of flight, say, leaves 1.4
    // until the blast. The fuse thus runs from the release, not from the landing.
    EXPECT_NEAR(flight + WaitUntil([&] { return !grenade; }), 2, 0.06f);
    EXPECT_EQ(log.Count("DoExplosive.."), 1);
    const Ref effect = FindObject("Explosion");
    ASSERT_TRUE(effect);
    Wait(0.25f);
    Screenshot("grenade-blast");
    EXPECT_LT(wall.GetVoxelCount(), wall.initialVoxelCount);
    EXPECT_GT(DebrisFasterThan(2), 3);
    WaitUntil([&] { return !effect; }, 4);
}

TEST_F(Arsenal, DiscardingAnExplosiveWhileAimingHidesItsPreviewAndLeavesItUnarmed) {
    StartPlaying({.scene = Scenes::ProvingGround});
    const Ref grenade = Equip("Grenade");
    FingerDown("Attack");
    RunFrames(3);
    ASSERT_TRUE(PreviewOf(*grenade).IsEnabled());
    // The weapon is discarded while the first finger still holds the attack button, and lifting
    // that finger afterwards must not throw or arm it.
    Tap("Throw");
    FingerUp();
    // Longer than the grenade's fuse of 2 seconds, so a grenade that still exists was never armed.
    Wait(3);
    ASSERT_TRUE(grenade);
    EXPECT_FALSE(PreviewOf(*grenade).IsEnabled());

    const Ref charge = Equip("C4", Ahead(-2.5f));
    FingerDown("Attack");
    RunFrames(3);
    ASSERT_TRUE(PreviewOf(*charge).IsEnabled());
    HealthManager& health = *FindComponent<HealthManager>();
    health.TakeDamage(health.maxHealth);
    RunFrames();
    EXPECT_FALSE(PreviewOf(*charge).IsEnabled()) << "dying discards it too";
}

TEST_F(Arsenal, ChargeCountsDownOnItsDisplayAndWrecksABuilding) {
    StartPlaying();
    const Kelmora::VoxelObject& diner = VoxelsOf("Diner");
    const Ref charge = Equip("C4").Require<C4>();
    const Vec3 start = Feet();
    // The nearest point of the building's bounds, not its centre, so that the walk ends in
    // throwing distance of the wall however large the building is.
    const Vec3 wall = diner.meshFiler->WorldBounds().ClosestPoint(start);
    WalkTo(wall, 4);
    Screenshot("c4-held");
    Hold("Attack", 0.2f);
    Wait(1);
    WalkTo(charge->GetTransform().Position(), 1.2f);
    LookAt(charge->GetTransform().Position());
    Select(charge->Object());
    Tap("Use");
    const std::string before = charge->timerCountdown->text;
    // A change of the text shows that the countdown runs, whatever number it started from.
    WaitUntil([&] { return charge->timerCountdown->text != before; });
    Screenshot("c4-counting");
    EXPECT_GT(charge->displayRenderer->tint.r, 0.9f);

    PushStick({0, -1});
    // Gets the player more than 10 away from the wall before the charge goes off.
    WaitUntil([&] { return Distance(Feet(), wall) > 10; });
    ReleaseStick();
    LookAt(wall + Axis::Up * 2.0f);
    // Starting from the moment the display turns to three ties the measured time to the display: 3
    // seconds must be left.
    WaitUntil([&] { return charge->timerCountdown->text == "00:03"; });
    std::string last;
    const float left = WaitUntil([&] {
        // The text disappears with the charge, so the last one is kept on each poll. It ends at
        // one second: the blast comes before a zero is shown.
        if (charge) last = charge->timerCountdown->text;
        return !charge;
    });
    EXPECT_NEAR(left, 3, 0.1f);
    EXPECT_EQ(last, "00:01");
    Wait(0.3f);
    Screenshot("c4-blast");
    Wait(3.5f);
    Screenshot("c4-hole");
    // More than a tenth must be gone: of 1000 voxels, fewer than 900 may remain.
    EXPECT_LT(diner.GetVoxelCount(), diner.initialVoxelCount * 9 / 10);
}

TEST_F(Arsenal, ShotBarrelSetsOffItsNeighbourOneStepLater) {
    StartPlaying();
    const std::vector<Ref<SceneObject>> barrels = RootsNearestFirst("Explosive barrel");
    Equip("Pistol");
    LookAt(CenterOf(*barrels[1]));
    Screenshot("barrels-before");
    FingerDown("Attack");
    // Either of the two nearest barrels may be hit first, so the test asks for one of them and
    // then for the other within two physics steps.
    WaitUntil([&] { return !barrels[0] || !barrels[1]; }, 3);
    EXPECT_TRUE(barrels[0] || barrels[1]);
    EXPECT_LT(WaitUntil([&] { return !barrels[0] && !barrels[1]; }), 2 * Time::PhysicsStep);
    FingerUp();
    Wait(0.25f);
    Screenshot("barrels-blast");
    // The farthest barrel must survive, which shows that the chain stays local.
    EXPECT_TRUE(barrels.back());
}

TEST_F(Arsenal, MineWaitsForAStepAndAirBombForAFall) {
    StartPlaying({.scene = Scenes::ProvingGround});
    const Ref bomb = Spawn("Air bomb", Ahead(0.5f, -4.5f));
    Wait(2);
    ASSERT_TRUE(bomb);

    const HealthManager& player = *FindComponent<HealthManager>();
    LookAt(CenterOf(*bomb));
    Screenshot("air-bomb");
    FingerDown(CenterOf(*bomb));
    Wait(0.2f);
    // Lifts the bomb high and then flicks it down before letting go, because a bomb that merely
    // lies there, as the first wait showed, does not explode.
    FingerSlide(Spot::OnScreen(0.5f, 0.95f), 0.5f);
    Wait(0.5f);
    FingerSlide(Spot::OnScreen(0.5f, 0.3f), 0.1f);
    FingerUp();
    WaitUntil([&] { return !bomb; }, 3);
    EXPECT_EQ(player.currentHealth(), player.maxHealth - 600);

    const Ref mine = Spawn("Land mine");
    Wait(3);
    Screenshot("land-mine");
    ASSERT_TRUE(mine);
    PushStick({0, 1});
    WaitUntil([&] { return !mine; }, 3);
    // The losses add up: 600 from the bomb and 300 more from the mine.
    EXPECT_EQ(player.currentHealth(), player.maxHealth - 900);
}

TEST_F(Arsenal, RocketsBreakABuildingAndKillACharacterBesideAProp) {
    StartPlaying();
    const Ref launcher = Equip("Rocket launcher").Require<RocketLaucher>();
    const Kelmora::VoxelObject& hotel = VoxelsOf("Hotel");
    LookAt(CenterOf(hotel.Object()));
    Hold("Attack", 0.05f);
    Wait(0.2f);
    Screenshot("rocket-flying");
    WaitUntil([] { return !FindObject("Rocket"); }, 2);
    Wait(0.3f);
    Screenshot("rocket-blast");
    Wait(3.5f);
    Screenshot("rocket-hole");
    EXPECT_LT(hotel.GetVoxelCount(), hotel.initialVoxelCount);
    EXPECT_EQ(launcher->currentArmor, launcher->maxArmor - 1);
    EXPECT_FALSE(FindObject("Rocket exhaust"));

    LookAt(Feet() + Vec3(0, 1.5f, 9));
    const Ref crate = Spawn("Crate", Ahead(4, 1)).GetInTree<Kelmora::VoxelObject>();
    const Ref victim = Spawn("Builder", Ahead(4.4f)).Require<RagdollDrag>();
    Wait(1);
    LookAt(victim->GetTransform().Position() + Axis::Up);
    Hold("Attack", 0.05f);
    Wait(0.7f);
    Screenshot("rocket-victim");
    EXPECT_FALSE(victim->isAlive);
    // The crate stands 1 to the side of the line of fire and the victim on it, so one blast has to
    // reach both.
    EXPECT_TRUE(IsHurt(crate));
}

TEST_F(Arsenal, ARocketFliesThroughAPickup) {
    StartPlaying({.scene = Scenes::ProvingGround});
    Equip("Rocket launcher");
    const Vec3 display = Ref(FindObject("Pickup"))->GetTransform().Position() + Axis::Up * 1.3f;
    LookAt(display);
    Tap("Attack");
    const Ref rocket = FindObject("Rocket");
    // The rocket must get 2 farther from the feet than the display is: with the display 5 away,
    // beyond 7. A rocket stopped by the pickup would not get there.
    WaitUntil([&] { return Distance(rocket->GetTransform().Position(), Feet()) > Distance(display, Feet()) + 2; }, 1);
}

TEST_F(Arsenal, EachExplosiveSetOffFromItsMenuHurtsAWallAPropAndACharacter) {
    for (const SpawnObject& entry : Explosives::Entries()) {
        const std::string name(entry.spawnObject.Name());
        SCOPED_TRACE(name);
        StartPlaying({.scene = Scenes::ProvingGround});
        const Ref wall = VoxelsOf("WoodWall");
        WalkTo(CenterOf(wall->Object()), 5.5f);
        // The walk ends 5.5 from the wall, so this spot is about 1.6 short of it. The crate is 1.5
        // away from the spot and the victim about 1.4, which puts all three within reach of one
        // blast.
        const Vec3 middle = Ahead(3.9f);
        const Ref explosive = Spawn(name, middle);
        const Ref crate = Spawn("Crate", middle + Vec3(1.5f, 0, 0)).GetInTree<Kelmora::VoxelObject>();
        const Ref victim = Spawn("Builder", middle + Vec3(-1.1f, 0, -0.8f)).Require<RagdollDrag>();
        Wait(1);
        // Spawning and settling must not have done harm already, or the checks after the blast
        // would mean nothing.
        ASSERT_FALSE(IsHurt(wall) || IsHurt(crate));
        Select(*explosive);
        // Picking up is offered for explosives that can be thrown and for no others.
        EXPECT_EQ(IsVisible("PickUp"), explosive->Get<ThrownExplosive>() != nullptr);
        std::string shot = "explosive-menu-" + name;
        std::ranges::replace(shot, ' ', '-');
        Screenshot(shot);
        Tap("Use");
        WaitUntil([&] { return !explosive; });
        Wait(0.2f);
        EXPECT_TRUE(IsHurt(wall));
        EXPECT_TRUE(IsHurt(crate));
        EXPECT_FALSE(victim->isAlive);
    }
}

TEST_F(Arsenal, PossessedCharacterThrowsAGrenadeAndACharge) {
    StartPlaying({.scene = Scenes::ProvingGround});
    const Vec3 start = Feet();
    // The order matters: the charge goes first and must still be counting when the grenade, thrown
    // second, is about to blow up.
    const std::array<Ref<SceneObject>, 2> explosives{Spawn("C4", start + Vec3(2, 0, 3)),
                                                     Spawn("Grenade", start + Vec3(0.5f, 0, 4))};
    const Ref character = Spawn("Officer", start + Vec3(-1, 0, 2)).Require<RagdollDrag>();
    Wait(1);
    Select(character->Object());
    Tap("Control");
    Wait(1);
    for (const Ref<SceneObject>& explosive : explosives) {
        PickUp(*explosive);
        ASSERT_TRUE(character->m_tpsweaponeController->currentWeapone);
        LookAt(MainCamera().GetTransform().Position() + Vec3(0, 0, 50));
        Hold("Attack", 0.8f);
        WaitUntil([&] { return !character->m_tpsweaponeController->currentWeapone; }, 1);
        Wait(0.15f);
        Screenshot("explosive-thrown-by-character");
        // Together with the wait before the picture this makes 1.35 seconds, inside the grenade's
        // 2, so its distance can still be measured; the last line then sees it vanish within
        // another second.
        Wait(1.2f);
        EXPECT_GT(Distance(CenterOf(*explosive), character->GetTransform().Position()), 5.5f) << explosive->Name();
    }
    EXPECT_TRUE(explosives[0]->Require<C4>().isCounting);
    WaitUntil([&] { return !explosives[1]; }, 1);
}

}  // namespace
}  // namespace Rubbleyard
