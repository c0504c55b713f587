/*
 * Fires guns at thin sheets and checks where rounds land, which impact they show, how long they
 * live and how many are spent. AddGun places a gun at the muzzle with a round template from Round;
 * Active or SetAttack launches rounds, and they travel at 50 units a second while frames run. Each
 * wait is therefore chosen from the distance to the target. Dummies record the points struck,
 * ImpactLog the materials, and InFlight counts the rounds still alive.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/core/SoundManager.h"
#include "game/player/CameraFreelookController.h"
#include "game/voxel/VoxelCollider.h"
#include "game/weapons/HitRecorders.h"
#include "game/weapons/InteractiveCollider.h"
#include "game/weapons/ProjectileGuns.h"
#include "game/weapons/Projectiles.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Kind>
Template<ProjectileBase> Round(float correctionDistance = 5) {
    // Everything is captured by value because the template is kept by the gun and used after this
    // function has returned.
    return {"Round", [=](SceneObject& root) -> ProjectileBase& {
                auto& round = root.Add<Kind>();
                round.Root = root.GetTransform();
                round.Speed = 50;
                round.TrajectoryCorrectionDistance = correctionDistance;
                round.ImpactVfx = {"Burst", [](SceneObject&) {}};
                return round;
            }};
}

/// The eye is at the origin and the muzzle beside it; both look along +z.
class ProjectileTest : public WorldTest {
protected:
    // Off the eye's axis, so a shot that joins the line of sight and one that flies straight ahead
    // land at clearly different points.
    static constexpr Vec3 Muzzle{0.4f, -0.3f, 1};

    void SetUp() override {
        SceneObject& managers = SceneObject::Create("Managers");
        impacts = managers.Add<ImpactLog>();
        for (auto& source : managers.Add<SoundManager>().sounds) source = managers.Add<AudioSource>();
        // The controller and the camera rig are there to be found but disabled, so they do not
        // move anything. The rig's camera sits at the origin and serves as the eye.
        managers.Add<CapsuleController>().SetEnabled(false);
        auto& rig = managers.Add<CameraFreelookController>();
        rig.SetEnabled(false);
        rig.weaponeCamera = managers.Add<Camera>();
    }

    template <class Gun = RifleController>
    static Gun& AddGun(Template<ProjectileBase> round = Round<ProjectileStandard>()) {
        auto& gun = SceneObject::Create("Gun", Muzzle).Add<Gun>();
        gun.m_shotPoint = gun.GetTransform();
        gun.projectile = std::move(round);
        gun.damage = 10;
        gun.attackLevel = MaterialLevel::metal;
        return gun;
    }

    /// A thin sheet whose near side is `distance` ahead of the eye.
    static SceneObject& AddSheet(float distance) {
        // The position is that of the centre, so half the thickness of 0.04 is added. A round
        // crosses that thickness in under a thousandth of a second, so a hit depends on checking
        // the path between frames. A width of 6 covers the lines of both eye and muzzle.
        SceneObject& sheet = SceneObject::Create("Sheet", {0, 0, distance + 0.02f});
        sheet.Add<BoxCollider>(Vec3(6, 6, 0.04f));
        return sheet;
    }

    static Dummy& AddDummy(float distance) {
        SceneObject& part = SceneObject::Create("Part");
        AddSheet(distance).SetParent(&part);
        return part.Add<Dummy>();
    }

    static std::size_t InFlight() { return FindComponents<ProjectileBase>().size(); }

    Ref<ImpactLog> impacts;
};

TEST_F(ProjectileTest, OnlyFirstPersonShotsJoinTheLineOfSight) {
    struct Case {
        ControlMode mode;
        float correctionDistance;
        Vec3 landsAt;
    };
    const Vec3 underCrosshair{0, 0, 12.5f}, aheadOfMuzzle{Muzzle.x, Muzzle.y, 12.5f};
    Dummy& dummy = AddDummy(12.5f);
    // In first person, distances 5 and 0 both bring the round under the crosshair before 12.5,
    // while -1 turns the correction off. In third person the same 5 has no effect.
    for (const Case& shot : {Case{ControlMode::FPS, 5, underCrosshair}, Case{ControlMode::FPS, 0, underCrosshair},
                             Case{ControlMode::FPS, -1, aheadOfMuzzle}, Case{ControlMode::TPS, 5, aheadOfMuzzle}}) {
        auto& gun = AddGun(Round<ProjectileStandard>(shot.correctionDistance));
        gun.controlMode = shot.mode;
        gun.Active();
        RunSeconds(0.5f);
        // Taking the points out empties the list, so each case sees its own shot and no other.
        EXPECT_THAT(std::exchange(dummy.points, {}), ElementsAre(IsNear(shot.landsAt, 0.01f)))
            << shot.correctionDistance;
    }
    EXPECT_EQ(InFlight(), 0u);
}

TEST_F(ProjectileTest, FirstPersonShotHitsWhatIsCloseAtOnceEvenBehindTheMuzzle) {
    Dummy& near = AddDummy(0.5f);
    Dummy& beyond = AddDummy(1.5f);
    auto& gun = AddGun();
    gun.controlMode = ControlMode::FPS;
    gun.Active();
    // Checked before any frame runs: the sheet at 0.5 lies behind the muzzle at 1, so a round in
    // flight could not strike it. This hit also uses up the shot, which is why the sheet at 1.5
    // stays untouched.
    EXPECT_THAT(near.points, ElementsAre(IsNear({0, 0, 0.5f}, 0.01f)));
    RunSeconds(0.2f);
    EXPECT_THAT(beyond.points, IsEmpty());
}

TEST_F(ProjectileTest, PassesItsShooterAndOutlivesItsGun) {
    auto& gun = AddGun(Round<SniperProjectile>());
    Dummy& shooter = AddDummy(1.5f);
    // Being a child of the shooter makes the sheet at 1.5 part of it, so the round has to pass
    // through. Destroying the shooter later takes the gun along.
    gun.Object().SetParent(&shooter.Object());
    Dummy& target = AddDummy(20.5f);
    gun.Active();
    // Changed after the shot but before the hit: the target takes 70, not 10, even though the gun
    // is gone by then.
    gun.damage = 70;
    RunFrames(3);
    EXPECT_THAT(shooter.points, IsEmpty());
    shooter.Object().Destroy();
    RunSeconds(1);
    EXPECT_EQ(target.damageTaken, 70);
}

TEST_F(ProjectileTest, ImpactGoesByWhatWasStruckAndAMissExpires) {
    auto& gun = AddGun();
    const auto shoot = [&](SceneObject& target) {
        gun.Active();
        RunSeconds(0.2f);
        // Each target is removed so that the next shot meets its own. After the last one nothing
        // is left to hit, which the miss below relies on.
        target.Destroy();
        RunFrames();
        EXPECT_EQ(InFlight(), 0u);
        return std::exchange(impacts->shown, {});
    };
    EXPECT_THAT(shoot(AddDummy(3.5f).Object()), ElementsAre(MaterialLevel::human));
    auto& prop = AddSheet(3.5f).Add<InteractiveCollider>();
    prop.m_MaterialLevel = MaterialLevel::tree;
    EXPECT_THAT(shoot(prop.Object()), ElementsAre(MaterialLevel::tree));
    SceneObject& ground = AddSheet(3.5f);
    ground.SetTag(Tags::GroundModel);
    EXPECT_THAT(shoot(ground), ElementsAre(MaterialLevel::none));
    // A plain sheet stops the round without showing any impact.
    EXPECT_THAT(shoot(AddSheet(3.5f)), IsEmpty());

    gun.Active();
    // Alive at 4.9 seconds and gone at 5.1, so a round that hits nothing lasts about 5.
    RunSeconds(4.9f);
    EXPECT_EQ(InFlight(), 1u);
    RunSeconds(0.2f);
    EXPECT_EQ(InFlight(), 0u);
}

TEST_F(ProjectileTest, MasonryShrugsOffMostBulletsButNoPlasma) {
    auto& wall = AddSheet(1.5f).Add<Kelmora::VoxelCollider>();
    auto& voxels = SceneObject::Create("Voxels").Add<Kelmora::VoxelObject>();
    // The voxels are neither built nor breakable. They note the strength of a hit, so all 300
    // shots meet the same wall.
    voxels.notBuildOnStart = true;
    voxels.destructible = false;
    wall.m_VoxObject = voxels;
    const auto breaksOf300 = [&](MaterialLevel level, GunController& gun) {
        voxels.objectLevel = level;
        int breaks = 0;
        for (int shot = 0; shot < 300; ++shot) {
            gun.Active();
            // The wall is half a unit from the muzzle, near enough for the round to arrive within
            // this one run.
            RunFrames();
            breaks += std::exchange(voxels.last_strength, 0) > 0;
        }
        return breaks;
    };
    EXPECT_EQ(breaksOf300(MaterialLevel::tree, AddGun()), 300);
    // 55 is about 18/99 of 300. The standard deviation is nearly 7, so a margin of 20 allows for
    // about three of them.
    EXPECT_NEAR(breaksOf300(MaterialLevel::plaster, AddGun()), 55, 20);
    EXPECT_NEAR(breaksOf300(MaterialLevel::brick, AddGun()), 55, 20);
    // Three series of 300: the impact shows whether or not the masonry breaks.
    EXPECT_EQ(impacts->shown.size(), 900u);
    EXPECT_EQ(breaksOf300(MaterialLevel::brick, AddGun(Round<PlasmaProjectile>())), 300);
    EXPECT_NE(FindObject("Burst"), nullptr);
}

TEST_F(ProjectileTest, ShotgunSpendsOneRoundOnThreeToSixPellets) {
    auto& gun = AddGun<ShortgunController>(Round<ShortgunProjectile>());
    gun.reloadPaticleCasing = gun.Object().Add<ParticleSystem>();
    Dummy& dummy = AddDummy(10.5f);
    std::vector<std::size_t> pellets;
    RunFrames();
    for (int shot = 0; shot < 25; ++shot) {
        gun.Active();
        // Pellets need about 0.19 seconds for the 9.5 units to the sheet, so all have landed
        // before they are counted.
        RunSeconds(0.3f);
        pellets.push_back(std::exchange(dummy.points, {}).size());
    }
    // One round is spent per shot, however many pellets leave the barrel.
    EXPECT_EQ(gun.currentArmor, gun.maxArmor - 25);
    EXPECT_EQ(std::ranges::min(pellets), 3u);
    EXPECT_EQ(std::ranges::max(pellets), 6u);
}

TEST_F(ProjectileTest, MinigunStopsFiringWhenEmptyButSpinsOn) {
    auto& gun = AddGun<MiniGun>();
    gun.cannon = gun.Object().AddChild("Barrels").GetTransform();
    gun.rotateSpeed = Pi;
    // Set before any frame has run, so the gun starts with three rounds. None has a target, and
    // all are still flying at the end.
    gun.maxArmor = 3;
    gun.SetAttack();
    RunSeconds(1.5f);
    EXPECT_EQ(InFlight(), 3u);
    // Half a turn a second for 1.5 seconds is 270 degrees, so the barrels kept turning after the
    // last round.
    EXPECT_NEAR(gun.cannon->LocalRotation().EulerAngles().y, 270, 0.1f);
}

}  // namespace
}  // namespace Rubbleyard
