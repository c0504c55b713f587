/*
 * Checks what explosions, the thunder gun and the laser do to bodies, voxels and loose rigid
 * bodies placed at known distances along z. Targets are recorders: a Dummy lists hits and pushes,
 * an unbuilt VoxelObject keeps the values of its last hit, and ImpactLog lists impact effects. The
 * fixture creates its managers first, then each test places targets, fires and compares the
 * records with values worked out from distance or chance. Explosion effects also note their frame,
 * which makes the timing of chains testable.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Primitives.h"
#include "game/core/SoundManager.h"
#include "game/voxel/VoxelCollider.h"
#include "game/voxel/VoxelTest.h"
#include "game/weapons/HitRecorders.h"
#include "game/weapons/InteractiveCollider.h"
#include "game/weapons/explosives/ExploisionObject.h"
#include "game/weapons/special/LaserGun.h"
#include "game/weapons/special/ThunderGun.h"

namespace Rubbleyard {
namespace {

using Kelmora::VoxelObject;
using testing::ElementsAre;
using testing::IsEmpty;

/// Everything starts at the origin and looks along +z.
class BlastAndBeam : public Kelmora::VoxelTest {
protected:
    // Without gravity, targets stay where they are placed and a body's velocity comes from pushes
    // alone. Every sound slot gets a source, so code under test finds none empty.
    BlastAndBeam() {
        Physics::SetGravity({});
        SceneObject& managers = SceneObject::Create("Managers");
        impacts = managers.Add<ImpactLog>();
        for (auto& source : managers.Add<SoundManager>().sounds) source = managers.Add<AudioSource>();
    }

    /// A cube whose near side is `distance` ahead.
    static SceneObject& AddCube(float distance) {
        SceneObject& cube = SceneObject::Create("Cube", {0, 0, distance + 0.5f});
        cube.Add<BoxCollider>();
        return cube;
    }

    // The collider sits on a child, so a hit has to find its way up the tree to the Dummy.
    static Dummy& AddDummy(float distance) {
        auto& dummy = SceneObject::Create("Part").Add<Dummy>();
        AddCube(distance).SetParent(&dummy.Object());
        return dummy;
    }

    /// Voxels that record the hits on `collider` and never break.
    static VoxelObject& Receive(SceneObject& collider, MaterialLevel level = MaterialLevel::plant) {
        // The bar stays unbuilt and has no cells or colliders of its own. What remains is the
        // last_ fields, written when the given collider is hit.
        VoxelObject& voxels = MakeBar();
        voxels.notBuildOnStart = true;
        voxels.objectLevel = level;
        collider.Add<Kelmora::VoxelCollider>().m_VoxObject = voxels;
        return voxels;
    }

    // Range 4, damage 99 and strength 8 are the full values from which the tests work out their
    // faded ones.
    template <class Kind = ExploisionObject>
    Kind& AddBlast(SceneObject& object) {
        auto& blast = object.Add<Kind>();
        blast.exloisionRange = 4;
        blast.attackLayerMask = LayerMask::All();
        blast.damage = 99;
        blast.destructionStrength = 8;
        blast.ExploisionEffect = {"Effect", [this](SceneObject&) { blastFrames.push_back(Time::FrameCount()); }};
        return blast;
    }

    // The gun is its own shot point, so it fires from the origin along +z. The `template` keyword
    // is needed before Add because the type of gun depends on Kind.
    template <class Kind>
    static Kind& AddGun() {
        auto& gun = SceneObject::Create("Gun").Add<Kind>();
        gun.m_shotPoint = gun.GetTransform();
        gun.rb = gun.Object().template Add<RigidBody>();
        gun.attackLevel = MaterialLevel::extrame;
        gun.damage = 7;
        return gun;
    }

    static ThunderGun& AddThunderGun() {
        auto& gun = AddGun<ThunderGun>();
        gun.hitMask = LayerMask::All();
        gun.bullet = {"Thunder", [](SceneObject&) {}};
        return gun;
    }

    static LaserGun& AddLaserGun() {
        auto& gun = AddGun<LaserGun>();
        gun.laserLine = gun.Object().AddChild("Beam");
        gun.loop = gun.Object().Add<AudioSource>();
        gun.attackMask = LayerMask::All();
        gun.maxDistance = 20;
        return gun;
    }

    /// The share of attempts that reach the voxels.
    static double ShareReaching(VoxelObject& voxels, const std::function<void()>& attempt) {
        // For a chance near one half, the standard deviation over 600 attempts is about 0.02, so
        // the tolerance of 0.06 used with this share is about three deviations. Fewer attempts
        // would need a wider one.
        constexpr int Attempts = 600;
        int reached = 0;
        for (int i = 0; i < Attempts; ++i) {
            attempt();
            // Resetting the strength to 0 makes each attempt count by itself; otherwise one
            // success would be counted again in all later attempts.
            reached += std::exchange(voxels.last_strength, 0) > 0;
        }
        return static_cast<double>(reached) / Attempts;
    }

    Ref<ImpactLog> impacts;
    // The frame number of each explosion effect, in the order they appear.
    std::vector<std::uint64_t> blastFrames;
};

TEST_F(BlastAndBeam, BlastFadesWithDistanceExceptOnMeshesAndInteractiveObjects) {
    const Dummy& dummy = AddDummy(1);
    const VoxelObject& boxed = Receive(AddCube(3));
    SceneObject& wall = SceneObject::Create("Wall", {0, 0, -3});
    wall.Add<MeshCollider>(Primitives::Box());
    const VoxelObject& meshed = Receive(wall);
    auto& prop = AddCube(2).Add<InteractiveCollider>();
    prop.m_VoxObject = Receive(SceneObject::Create("Unused"));
    prop.m_PhysicsBody = prop.Object().Add<RigidBody>();

    // The fade is linear over the range of 4. At distance 1 the damage is 99 * 3/4 = 74.25, stored
    // as 74. At distance 3 the strength is 8 * 1/4 = 2 and the range left is 4 - 3 = 1. The mesh
    // wall and the interactive prop get the full strength of 8.
    AddBlast(SceneObject::Create("Bomb")).DoExploision();
    EXPECT_THAT(dummy.hits, ElementsAre(74));
    EXPECT_NEAR(boxed.last_strength, 2, 0.01f);
    EXPECT_NEAR(boxed.last_destructionRange, 1, 0.01f);
    EXPECT_EQ(meshed.last_strength, 8);
    EXPECT_THAT(meshed.last_Point, IsNear({}));
    EXPECT_EQ(prop.m_VoxObject->last_strength, 8);
    EXPECT_EQ(prop.m_VoxObject->last_destructionRange, 4);
    EXPECT_EQ(impacts->shown.size(), 4u);
}

TEST_F(BlastAndBeam, BlastReachesOnlySoManyColliders) {
    const Dummy& near = AddDummy(1);
    const Dummy& far = AddDummy(2);
    ExploisionObject& blast = AddBlast(SceneObject::Create("Bomb"));
    // Both dummies lie within range, so it is this limit that spares the far one.
    blast.maxRaycast = 1;
    blast.DoExploision();
    EXPECT_EQ(near.hits.size(), 1u);
    EXPECT_THAT(far.hits, IsEmpty());
}

TEST_F(BlastAndBeam, EachLinkOfAChainGoesOffOnceAndOneStepAfterTheLast) {
    ExploisionObject& first = AddBlast(AddCube(0));
    // Blasts start at cube centres, half a unit past these near sides. The first, at 0.5, reaches
    // the sides at 2 and 3.5 but not 7. The cube at 3.5 has its centre at 4 and reaches 7, which
    // gives the third step. The cube at 20 is out of reach of them all.
    for (const float distance : {2.0f, 3.5f, 7.0f}) AddBlast(AddCube(distance));
    const Ref<SceneObject> safe = AddBlast(AddCube(20)).Object();
    RunFrames();
    // The blast is passed as a parameter because parameters are copied into the coroutine frame.
    // The lambda is a temporary that is gone by the time the routine resumes, so a capture would
    // dangle.
    SceneObject::Create("Fuse").Add<Dummy>().StartRoutine([](Ref<ExploisionObject> blast) -> Routine {
        co_await NextFrame();
        blast->DoExploision();
        // The second call in the same frame must add no effect, or the list below would have a
        // fifth entry.
        blast->DoExploision();
    }(first));
    RunFrames(10);
    const std::uint64_t start = blastFrames.at(0);
    EXPECT_THAT(blastFrames, ElementsAre(start, start + 1, start + 1, start + 2));
    EXPECT_TRUE(safe);
}

TEST_F(BlastAndBeam, ShellThatTouchesSeveralThingsAtOnceExplodesOnce) {
    AddCube(1);
    AddCube(1);
    // The trigger begins a little before the two solid cubes, so the shell meets three colliders
    // almost together.
    AddCube(0.9f).Require<Collider>().SetTrigger(true);
    const Ref shell = AddCube(-0.5f);
    AddBlast<ExploisionBullet>(*shell);
    shell->Add<RigidBody>().SetVelocity({0, 0, 30});
    RunFrames(10);
    EXPECT_FALSE(shell);
    EXPECT_EQ(blastFrames.size(), 1u);
}

TEST_F(BlastAndBeam, ThunderPushesBodiesAndLooseThingsButNeitherItsHolderNorItself) {
    ThunderGun& gun = AddThunderGun();
    // With a collider of its own the gun could be caught in its own push, which the check on its
    // velocity rules out.
    gun.Object().Add<BoxCollider>();
    const Dummy& holder = AddDummy(-2);
    gun.igroneColliders = ActiveCollidersIn(holder.Object());
    const Dummy& victim = AddDummy(5);
    const RigidBody& crate = AddCube(8).Add<RigidBody>(RigidBodyDesc{.mass = 10});
    RunFrames();

    gun.Active();
    RunFrames();
    EXPECT_THAT(victim.pushes, ElementsAre(gun.pushForce));
    EXPECT_THAT(victim.hits, IsEmpty());
    EXPECT_THAT(holder.pushes, IsEmpty());
    // The crate has no ActiveBody, so its rigid body takes the push directly: mass 10 at speed 1.
    EXPECT_THAT(crate.Velocity(), IsNear({0, 0, 1}, 0.01f));
    EXPECT_THAT(gun.rb->Velocity(), IsNear({}));
    EXPECT_EQ(gun.currentArmor, gun.maxArmor);
}

TEST_F(BlastAndBeam, ThunderAndLaserReachVoxelsByChanceOfMaterial) {
    struct Case {
        MaterialLevel level;
        double thunder;
        double laser;
    };
    VoxelObject& voxels = Receive(AddCube(5));
    ThunderGun& thunder = AddThunderGun();
    LaserGun& laser = AddLaserGun();
    // With no wait between checks, the held laser gets one attempt in each frame.
    laser.checkDuration = 0;
    laser.SetAttack();
    for (const Case& row :
         {Case{MaterialLevel::tree, 1, 1}, Case{MaterialLevel::human, 0, 1},
          Case{MaterialLevel::brick, 18.0 / 99, 48.0 / 99}, Case{MaterialLevel::metal, 18.0 / 99, 1}}) {
        voxels.objectLevel = row.level;
        // Thunder acts within the call and no frame runs, so the laser, whose attack stays on,
        // cannot add to this count.
        EXPECT_NEAR(ShareReaching(voxels, [&] { thunder.Active(); }), row.thunder, 0.06) << static_cast<int>(row.level);
        EXPECT_NEAR(ShareReaching(voxels, [&] { RunFrames(); }), row.laser, 0.06) << static_cast<int>(row.level);
    }
}

TEST_F(BlastAndBeam, LaserKeepsItsTimerBetweenPresses) {
    const Dummy& dummy = AddDummy(5);
    LaserGun& laser = AddLaserGun();
    laser.checkDuration = 0.11f;
    // Two hits from four equal presses mean that firing time adds up across them. A timer that
    // restarted, or one that ran on through the long pauses, would treat every press alike and
    // give a multiple of four.
    for (int press = 0; press < 4; ++press) {
        laser.SetAttack();
        RunFrames(3);
        laser.SetUnAttack();
        RunFrames(10);
    }
    EXPECT_THAT(dummy.hits, ElementsAre(7, 7));
}

}  // namespace
}  // namespace Rubbleyard
