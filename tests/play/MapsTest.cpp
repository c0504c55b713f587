/*
 * Runs the maps and checks their physical soundness: voxel props settle without breaking, doors
 * and stairs let a person pass, trees and crates break as intended, and rubble stays above the
 * ground. Tests drive the player through the inherited helpers, let time pass with Wait, then read
 * components straight out of the running world. The fixture adds two shared helpers, one auditing
 * a whole scene and one finding clear ground for physics trials.
 */
#include <set>

#include "content/maps/MapPlan.h"
#include "content/voxels/ModelLibrary.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Primitives.h"
#include "game/core/Layers.h"
#include "game/core/SceneObjectParticleEmiter.h"
#include "game/player/CameraFreelookController.h"
#include "game/voxel/CollapseBuilder.h"
#include "game/voxel/VoxelObject.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

using Kelmora::VoxelObject;

class Maps : public PlayTest {
protected:
    /// What holds for every map, once its props have had time to settle.
    void ExpectSoundMap(int scene, const std::string& name) {
        StartPlaying({.scene = scene});
        Wait(2);
        // A set drops repeats, so its final size equals MaterialLevelCount only if the map uses
        // every level at least once.
        std::set<MaterialLevel> levels;
        for (const VoxelObject* voxels : FindComponents<VoxelObject>()) {
            SCOPED_TRACE(voxels->Object().Name());
            levels.insert(voxels->objectLevel);
            // Stops here because the checks below need finished voxel data. An ASSERT returns from
            // this helper only, so the calling test still runs its own expectations.
            ASSERT_EQ(voxels->State(), VoxelObject::BuildState::Built);
            EXPECT_EQ(voxels->GetVoxelCount(), voxels->initialVoxelCount) << "it broke by itself";
            if (!voxels->collapse) continue;
            // The result is a flat list in which GroupEnd closes each group. Exactly one marker
            // means that the object hangs together as a single piece.
            const std::vector<int> groups = Kelmora::CollapseBuilder(voxels->Data()).GetResult();
            EXPECT_EQ(std::ranges::count(groups, Kelmora::CollapseJob::GroupEnd), 1) << "the first hit would split it";
        }
        EXPECT_EQ(levels.size(), MaterialLevelCount);
        Screenshot(name);
    }

    /// The nearest open ground of the given height to the player, with nothing else within a few metres.
    static Vec3 OpenGroundAt(float height) {
        constexpr float Clearance = 3;
        constexpr LayerMask Solid{Layers::Default, Layers::Ground};
        // Searches ring by ring, one tile further out each time, in eight directions an eighth of
        // a turn apart. The first match therefore lies on the nearest ring that has one.
        for (float distance = 3; distance < 40; distance += GroundPlan::TileSide) {
            for (int side = 0; side < 8; ++side) {
                const Vec3 spot = Feet() + Quat::Euler(0, side * FullTurn / 8, 0) * Axis::Forward * distance;
                const auto hit = Physics::Raycast(Ray(Horizontal(spot) + Axis::Up * 10.0f, Axis::Down), 20, Solid);
                // The first thing below must be the ground itself, so a roof or prop overhead
                // rules the spot out. The tight tolerance tells the street from ground that is a
                // kerb higher.
                if (!hit || hit->collider->Object().Name() != "Ground" || std::abs(hit->point.y - height) > 0.01f)
                    continue;
                // The sphere's radius equals its height above the hit, so it just touches the
                // ground there. That one overlap is expected, and a second means that something
                // stands too near.
                if (Physics::OverlapSphere(hit->point + Axis::Up * Clearance, Clearance, Solid).size() == 1)
                    return hit->point;
            }
        }
        ADD_FAILURE() << "no open ground at " << height;
        return {};
    }
};

TEST_F(Maps, TheTownStandsWhole) {
    ExpectSoundMap(Scenes::Town, "town");
    EXPECT_EQ(log.Count("No Fragment File found"), 1);
    EXPECT_TRUE(FindObject("Paddock submodel 4"));
    EXPECT_TRUE(FindObject("Diner")->GetInTree<VoxelObject>()->voxelData);
}

TEST_F(Maps, TheTownStaysQuietWhileTheGuideWaits) {
    Start({.scene = Scenes::Home});
    WaitFor("Town");
    Tap("Town");
    WaitFor("GuideTarget");
    // Held as Ref, so that a barrel destroyed during the minute reads as false below instead of
    // dangling.
    const std::vector<Ref<SceneObject>> barrels = RootsNearestFirst("Explosive barrel");
    Wait(60);
    Screenshot("town-guide-after-a-minute");
    for (const Ref<SceneObject>& barrel : barrels) EXPECT_TRUE(barrel) << "a barrel went off by itself";
    for (const WeaponController* weapon : FindComponents<WeaponController>()) {
        EXPECT_FALSE(weapon->holder && weapon->Object().Name() == "Chainsaw") << "a stroller carries a running saw";
    }
    for (int step = 0; step < 4; ++step) Tap("GuideTarget");
    EXPECT_TRUE(IsVisible("DragTutorial"));
}

TEST_F(Maps, TheProvingGroundStandsWhole) {
    ExpectSoundMap(Scenes::ProvingGround, "proving-ground");
}

TEST_F(Maps, EveryBuildingOfTheTownHasAFrontDoorThatAPersonFitsThrough) {
    constexpr float LowestHouse = 3;
    StartPlaying();
    int entered = 0;
    for (const auto& [kind, site] : TownPlan().pieces) {
        const Bounds& bounds = InfoOf(kind.model).bounds;
        if (kind.stance != Stance::Building || bounds.max.y < LowestHouse) continue;
        const Vec3 outwards = site.Rotation() * Axis::Forward;
        // Starts half a metre outside the front face, on the side the piece's rotation turns
        // forward, and slightly above the floor.
        SceneObject& visitor = SceneObject::Create("Visitor", site.Position(0.1f) + outwards * (bounds.max.z + 0.5f));
        auto& capsule = visitor.Add<CapsuleController>();
        // Measured only along the door's axis, so slipping sideways along a wall does not count as
        // progress.
        const auto wayLeft = [&] { return Dot(visitor.GetTransform().Position() - site.Position(), outwards); };
        // Each step asks for 0.1 inwards and 0.1 down, which keeps the capsule on the floor. From
        // 4.5 out it takes about 35 steps to come within 1; a blocked visitor uses up all 200 and
        // fails below.
        for (int step = 0; step < 200 && wayLeft() > 1; ++step) capsule.Move((Axis::Down - outwards) * 0.1f);
        EXPECT_LE(wayLeft(), 1) << kind.model;
        ++entered;
    }
    // Keeps the loop from passing by skipping nearly everything.
    EXPECT_GE(entered, 8);
}

TEST_F(Maps, ThePlayerClimbsTheShopsStairs) {
    StartPlaying();
    const Transform& shop = FindObject("Shop")->GetTransform();
    FindComponent<CameraFreelookController>()->GetTransform().SetPosition(shop.PointToWorld({0, 0.1f, 6}));
    // Waypoints are in the shop's own space and all at height zero, so the climb itself is proved
    // only by the height of the feet afterwards.
    for (const Vec3& waypoint : {Vec3(0, 0, 0), {-3.3f, 0, -1.9f}, {-3.3f, 0, -3}, {3.2f, 0, -3}}) {
        WalkTo(shop.PointToWorld(waypoint), 0.25f);
    }
    EXPECT_GT(Feet().y, 3);
    LookAt(shop.PointToWorld({-2, 5, 3}));
    Screenshot("shop-upstairs");
}

TEST_F(Maps, ATreeWhoseStumpIsBlownAwayDoesNotHangInTheAir) {
    StartPlaying();
    SceneObject& oak = *FindObject("Oak");
    VoxelObject& voxels = *oak.GetInTree<VoxelObject>();
    const float top = voxels.meshFiler->WorldBounds().max.y;
    voxels.AddDestruction(100, oak.GetTransform().Position(), Axis::Up, 1.5f);
    Wait(2);
    // A crown left hanging would keep the old top, so the bounds must sink by more than a metre.
    EXPECT_LT(voxels.meshFiler->WorldBounds().max.y, top - 1);
}

TEST_F(Maps, BulletsOnlyMarkAPropWhileBlastsBreakItUntilNoColliderIsLeft) {
    StartPlaying();
    const Ref<SceneObject> crate = Spawn("Crate");
    Equip("Pistol");
    Wait(1);
    const int whole = crate->GetInTree<VoxelObject>()->GetVoxelCount();
    std::size_t marks = 0;
    for (int shot = 0; shot < 6; ++shot) {
        LookAt(CenterOf(*crate));
        Tap("Attack");
        RunFrames(4);
        // Sampled a few frames after each shot and kept as a maximum, so marks that fade before
        // the loop ends still count.
        marks = std::max(marks, FindComponents<SceneObjectParticleEmiter>().size());
        if (shot == 1) Screenshot("crate-shot");
        Wait(0.3f);
    }
    EXPECT_GT(marks, 0u) << "a hit shows where it struck";
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->GetInTree<VoxelObject>()->GetVoxelCount(), whole);

    // Six blasts are the upper limit; the loop ends as soon as the crate is gone. Each grenade is
    // placed from the crate's current centre, since earlier blasts may have moved it.
    for (int blast = 0; blast < 6 && crate; ++blast) {
        const Ref<SceneObject> grenade = Spawn("Grenade", CenterOf(*crate) + Vec3(0.6f, -0.4f, 0));
        Wait(0.5f);
        Select(*grenade);
        Tap("Use");
        Wait(1);
    }
    EXPECT_FALSE(crate);
}

/// A light chip of rubble with its middle at `middle`.
Ref<RigidBody> AddChip(const Vec3& middle, float side) {
    SceneObject& chip = SceneObject::Create("Chip", middle);
    chip.Add<MeshCollider>(Primitives::Box(Vec3(side)), true);
    return chip.Add<RigidBody>(RigidBodyDesc{.mass = 0.3f, .restsAlone = true});
}

// A heavy body can press rubble more than three quarters of the way into the ground's surface, which is a mesh and has
// no inside: the rubble must come back up rather than being pushed on through, and fall out of the world.
TEST_F(Maps, RubblePressedDeepIntoTheGroundComesBackUp) {
    constexpr float Side = 0.3f;
    StartPlaying();
    for (const float surface : {0.0f, -GroundPlan::KerbHeight}) {
        SCOPED_TRACE(surface);
        const Vec3 ground = OpenGroundAt(surface);
        // Puts the chip 85 percent under: with a side of 0.3 its middle is 0.15 - 0.255 = -0.105
        // from the surface, leaving only 0.045 showing.
        const Ref<RigidBody> pressed = AddChip(ground + Axis::Up * (Side / 2 - 0.85f * Side), Side);
        // A control chip that starts exactly at rest. It must keep its height, so a cure for the
        // pressed chip that lifts all rubble would be noticed.
        const Ref<RigidBody> lying = AddChip(ground + Axis::Right + Axis::Up * (Side / 2), Side);
        Wait(1.5f);
        ASSERT_TRUE(pressed) << "it fell out of the world";
        EXPECT_NEAR(pressed->Position().y, surface + Side / 2, 0.02f);
        EXPECT_NEAR(lying->Position().y, surface + Side / 2, 0.02f) << "what holds the pressed one up shows";
        // Both go before the next round, so that they cannot spoil its search for open ground.
        pressed->Object().Destroy();
        lying->Object().Destroy();
    }
}

}  // namespace
}  // namespace Rubbleyard
