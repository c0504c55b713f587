/*
 * Checks when hammers, a saber and a chainsaw land their blows, in first person and otherwise. In
 * first person the weapon can stay parked far away, since blows are found from the eye at the
 * origin; otherwise a trigger on the weapon has to touch the target, which Touch arranges by
 * moving the weapon there and back. The dummy records damage, while the impact templates record
 * the material level chosen for each blow.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/blade/BladeFixture.h"
#include "game/core/SoundManager.h"
#include "game/voxel/VoxelTest.h"
#include "game/weapons/HitRecorders.h"
#include "game/weapons/melee/Chainsaw.h"
#include "game/weapons/melee/DefaultHammer.h"
#include "game/weapons/melee/LightingSaber.h"
#include "game/weapons/melee/Mijonir.h"

namespace Rubbleyard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MeleeWeapon : public Kelmora::VoxelTest {
protected:
    // Far above the dummy, so a weapon parked here touches nothing.
    static constexpr Vec3 Away{0, 50, 0};

    MeleeWeapon() {
        Physics::SetGravity({});
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetTag(Tags::MainCamera);
        eye.Add<Camera>();
        auto& sounds = eye.Add<SoundManager>();
        for (auto& source : sounds.sounds) source = eye.Add<AudioSource>();
    }

    template <class Kind>
    Kind& MakeWeapon() {
        Kind& weapon = SceneObject::Create("Weapon", Away).Add<Kind>();
        weapon.rb = weapon.Object().template Add<RigidBody>();
        weapon.damage = 100;
        weapon.attackDuration = 0.3f;
        weapon.attackMask = weapon.fpsHitMask = {Layers::Default};
        for (std::size_t level = 0; level < MaterialLevelCount; ++level) {
            // Each level gets its own template, so the list shows which one the weapon picked. The
            // level is captured by value because the callback runs long after the loop has ended.
            weapon.hitImpacts[level] = {"Impact",
                                        [this, level](SceneObject&) { impacts.push_back(MaterialLevel(level)); }};
        }
        weapon.stayImpact = {"Mark", [](SceneObject&) {}};
        return weapon;
    }

    static SceneObject& AddTrigger(WeaponController& weapon) {
        SceneObject& trigger = weapon.Object().AddChild("Trigger");
        trigger.SetTag(Tags::Trigger);
        trigger.Add<BoxCollider>().SetTrigger(true);
        return trigger;
    }

    // The collider is on a child, so weapons have to look up the tree to find the Dummy.
    static Dummy& MakeDummy(const Vec3& position) {
        SceneObject& part = SceneObject::Create("Part", position);
        part.AddChild("Collider").Add<BoxCollider>();
        return part.Add<Dummy>();
    }

    /// Brings a weapon to the dummy, keeps it there a while, and takes it away.
    void Touch(const WeaponController& weapon) {
        // Moving away again ends the contact, so the next Touch counts as a new one.
        for (const Vec3& place : {dummy.GetTransform().Position(), Away}) {
            weapon.GetTransform().SetPosition(place);
            RunFrames(3);
        }
    }

    // Member initializers run before the constructor body, so the dummy exists before the eye
    // does.
    Dummy& dummy = MakeDummy({0, 0, 1.2f});
    std::vector<MaterialLevel> impacts;
};

TEST_F(MeleeWeapon, ASwingLandsAThirdOfTheWayThroughAndRepeatsWhileHeld) {
    auto& hammer = MakeWeapon<DefaultHammer>();
    hammer.ApplyFps();
    hammer.SetAttack();
    // A third of 0.3 seconds is 0.1. Five frames are still too few and the sixth lands the blow.
    RunFrames(5);
    EXPECT_THAT(dummy.hits, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(dummy.hits, ElementsAre(100));
    // Enough for one more swing of the held weapon, but not for two.
    RunFrames(16);
    EXPECT_THAT(impacts, ElementsAre(MaterialLevel::human, MaterialLevel::human));

    // A swing outlives the hold on the hammer, but not the hammer.
    hammer.Attack();
    hammer.Release();
    RunSeconds(1);
    hammer.Attack();
    hammer.Object().Destroy();
    RunSeconds(1);
    // Two blows while held and one that outlived the release. The swing of the destroyed hammer
    // adds none.
    EXPECT_EQ(dummy.hits.size(), 3u);
}

TEST_F(MeleeWeapon, OnlyAFirstPersonBlowMarksWhatIsTooTough) {
    Kelmora::VoxelObject& wall = MakeBar();
    wall.addVoxelCollider = true;
    wall.objectLevel = MaterialLevel::brick;
    wall.GetTransform().SetPosition({0, -0.5f, 0.2f});
    auto& hammer = MakeWeapon<DefaultHammer>();
    Settle();
    // Outside first person both cuts give an impact, brick for the wall and none for the plain
    // rock, but leave no mark.
    hammer.OnObjectCut(wall.meshFiler->Require<Collider>(), {}, Axis::Up);
    hammer.OnObjectCut(SceneObject::Create("Rock", Away).Add<BoxCollider>(), {}, Axis::Up);
    EXPECT_FALSE(FindObject("Mark"));

    hammer.ApplyFps();
    // The wall stands before the dummy, so the third impact is brick and not human. The mark it
    // leaves is gone after 2.1 seconds.
    hammer.FpsCheckHit();
    EXPECT_THAT(impacts, ElementsAre(MaterialLevel::brick, MaterialLevel::none, MaterialLevel::brick));
    EXPECT_TRUE(FindObject("Mark"));
    RunSeconds(2.1f);
    EXPECT_FALSE(FindObject("Mark"));
}

TEST_F(MeleeWeapon, TheDetectorHitsOnlyDuringAnAttackAndAlsoAfterARelease) {
    auto& hammer = MakeWeapon<DefaultHammer>();
    hammer.attackDetector = AddTrigger(hammer).Add<AttackDetector>();
    hammer.attackDetector->controller = hammer;
    Touch(hammer);
    EXPECT_THAT(dummy.hits, IsEmpty());

    hammer.Release();
    hammer.Holding();
    // From here the attack stays on until TpsAttackEnd, so the ignored collider and the empty mask
    // below must each stop the hit unaided.
    hammer.TpsAttackStart();
    Touch(hammer);
    EXPECT_EQ(dummy.hits.size(), 1u);

    hammer.igroneColliders = ActiveCollidersIn(dummy.Object());
    Touch(hammer);
    hammer.igroneColliders.clear();
    hammer.attackMask = {};
    Touch(hammer);
    // The mask is opened again before the attack ends. Otherwise the last miss would prove nothing
    // about the end of the attack.
    hammer.attackMask = LayerMask::All();
    hammer.TpsAttackEnd();
    Touch(hammer);
    EXPECT_EQ(dummy.hits.size(), 1u);
}

TEST_F(MeleeWeapon, ADragLightsAReleasedSaberWhoseBladeHurtsExceptInFirstPerson) {
    auto& saber = MakeWeapon<LightingSaber>();
    saber.las = {Tavrensk::AddBlade(saber.Object())};
    saber.las[0]->onTriggerEnter.Add(saber, &LightingSaber::OnSwordTrigger);
    saber.Release();
    Touch(saber);
    EXPECT_THAT(dummy.hits, IsEmpty());

    // This drag lights the blade and gives the one hit. The same touch after ApplyFps adds
    // nothing.
    saber.TpsAttackStart();
    Touch(saber);
    saber.ApplyFps();
    Touch(saber);
    EXPECT_EQ(dummy.hits.size(), 1u);
}

TEST_F(MeleeWeapon, AChainsawBitesInEachStepInFirstPersonAndOnEachTouchOtherwise) {
    auto& saw = MakeWeapon<Chainsaw>();
    saw.detechtor = AddTrigger(saw).GetTransform();
    saw.detechtor->Object().Add<ChainsawBladeCollision>().controller = saw;
    saw.ApplyFps();
    Touch(saw);
    saw.SetAttack();
    // The saw is parked out of reach after Touch, yet bites once in each of the four frames. Its
    // blade's touch had no effect in first person.
    RunFrames(4);
    EXPECT_EQ(dummy.hits.size(), 4u);

    saw.Release();
    Touch(saw);
    EXPECT_EQ(dummy.hits.size(), 5u);
}

TEST_F(MeleeWeapon, TheStormFadesWithDistanceAndSparesTheHolder) {
    auto& hammer = MakeWeapon<Mijonir>();
    hammer.stormEffect = hammer.stayImpact;
    hammer.GetTransform().SetPosition({});
    hammer.igroneColliders = ActiveCollidersIn(dummy.Object());
    const Dummy& close = MakeDummy({});
    // The near side of this box is 2.49 away and takes 50 of 100, which fits a linear fade to zero
    // at 5. The next box begins at 5.1 and takes nothing.
    const Dummy& halfway = MakeDummy({2.99f, 0, 0});
    const Dummy& beyond = MakeDummy({5.6f, 0, 0});
    hammer.TpsAttackEnd();

    EXPECT_THAT(close.hits, ElementsAre(100));
    EXPECT_THAT(halfway.hits, ElementsAre(50));
    // The first dummy is well within reach, so its ignored collider is all that spares it.
    EXPECT_TRUE(beyond.hits.empty() && dummy.hits.empty() && impacts.empty());
}

}  // namespace
}  // namespace Rubbleyard
