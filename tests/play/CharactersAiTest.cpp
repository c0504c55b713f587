/*
 * Watches townsfolk who are led by their AI as they wander, get possessed and fight, and checks
 * what must hold over minutes rather than at one moment. Townsfolk() reads the auto spawner's list
 * anew on each call, while the tests keep copies of it to tell old residents from newcomers. The
 * watching lambdas are run inside the conditions of WaitUntil, so they gather distances, faults
 * and limb extremes as the wait goes on, and the limits are checked at the end.
 */
#include "content/characters/HumanRig.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/characters/CharacterAutoSpawner.h"
#include "game/characters/HumanStates.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/Layers.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/HealthManager.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

using Characters = PlayTest;
using Townsman = Ref<HumanAiController>;

/// A little more than the auto spawner takes from one check to the next.
constexpr float NextCheck = 21;
// In seconds, so 300 from the start of the fight.
constexpr float BattleTime = 5 * 60;

// A copy without those already cleared away. Its entries can still turn absent once more frames
// have run, so a list that is kept has to be tested again before use.
std::vector<Townsman> Townsfolk() {
    std::vector<Townsman> list = CharacterAutoSpawner::Instance()->spawnedList;
    EraseAbsent(list);
    return list;
}

bool IsDead(const Townsman& one) {
    return !one->isAlive();
}

Vec3 PlaceOf(const Component& component) {
    return component.GetTransform().Position();
}

Vec3 ChestOf(const Townsman& one) {
    // Taken from the physics body and not from the character's root, so that it also holds for one
    // who has fallen.
    return one->ragdollFilter->toDrag->Limbs()[HumanRig::Body]->Body().WorldCenterOfMass();
}

/// The nearest one alive and in plain view within `range`; absent when there is nobody.
Townsman Spotted(float range) {
    const Vec3 eye = PlaceOf(MainCamera());
    Townsman nearest;
    for (const Townsman& one : Townsfolk()) {
        if (!one->Object().IsActive() || IsDead(one) || Distance(eye, ChestOf(one)) > range) continue;
        if (Physics::Linecast(eye, ChestOf(one), {Layers::Default})) continue;
        nearest = one;
        // The range shrinks to the nearest found so far. With someone at 12, another at 15 is
        // passed over by the distance test, before any line of sight is checked.
        range = Distance(eye, ChestOf(one));
    }
    return nearest;
}

/// Waits for someone to come within `range`, and turns to where they will be in a moment.
Townsman Sight(PlayerDriver& player, float range) {
    player.WaitUntil([range] { return static_cast<bool>(Spotted(range)); }, 90);
    const Townsman one = Spotted(range);
    player.LookAt(ChestOf(one));
    // Place and velocity are read again after the first turn. Someone walking at 2 is aimed at 1
    // ahead of the chest.
    player.LookAt(ChestOf(one) + one->agent->Velocity() * 0.5f);
    return one;
}

bool IsInsideScenery(const Townsman& one) {
    const auto touched = Physics::OverlapSphere(ChestOf(one), 0.1f, {Layers::Default}, Triggers::Ignore);
    return std::ranges::any_of(touched, [](const Collider* collider) {
        // Only what cannot be pushed counts as scenery: a collider without a body, or with one
        // that is not dynamic. Loose props may touch a chest.
        return !collider->AttachedBody() || !collider->AttachedBody()->IsDynamic();
    });
}

/// The worst that any limb of a fallen body has come to while it was watched. A standing one shows its animation.
struct LimbWatch {
    void Look() {
        for (const Townsman& one : Townsfolk()) {
            if (!one->ragdollFilter->toDrag->IsFreeFalling()) continue;
            const auto limbs = one->ragdollFilter->toDrag->Limbs();
            // Starts after the hips, as a limb is measured against its parent.
            for (std::size_t bone = HumanRig::Hips + 1; bone < limbs.size(); ++bone) {
                const float length = Distance(PlaceOf(*limbs[bone]), PlaceOf(*limbs[HumanRig::Bones[bone].parent]));
                // The distance to the parent less the length at rest: 0.45 where the rig has 0.40
                // is a stretch of 0.05. A limb pushed together gives a negative value and leaves
                // the maximum alone.
                stretch = std::max(stretch, length - Length(HumanRig::RestOffset(static_cast<HumanRig::Bone>(bone))));
                speed = std::max(speed, Length(limbs[bone]->Body().Velocity()));
                const Ray down{limbs[bone]->Body().WorldCenterOfMass() + Axis::Up, Axis::Down};
                if (const auto ground = Physics::Raycast(down, 1, {Layers::Ground})) {
                    // The ray starts 1 above the limb's middle and is 1 long, so it meets the
                    // ground only if the middle is below it. A hit at 0.9 means a depth of 0.1.
                    depth = std::max(depth, 1 - ground->distance);
                }
            }
        }
    }

    float stretch = 0;
    float speed = 0;
    /// Of a limb's middle below the ground.
    float depth = 0;
};

TEST_F(Characters, WanderAroundBuildingsAndTheDeadAreReplaced) {
    StartPlaying();
    // Fires one shot per sighting until somebody is dead. Targets walk and shots miss, so up to 80
    // are allowed.
    for (int shot = 0; std::ranges::none_of(Townsfolk(), IsDead); ++shot) {
        ASSERT_LT(shot, 80);
        Sight(*this, 18);
        if (shot == 0) Screenshot("characters-wandering");
        Tap("Attack");
    }
    const std::vector<Townsman> residents = Townsfolk();
    // The loop above ends only when one of them is dead, so the search always finds a victim.
    const Townsman victim = *std::ranges::find_if(residents, IsDead);

    std::vector<float> walked(residents.size());
    int framesInsideScenery = 0;
    int framesInMidAir = 0;
    const auto watch = [&] {
        for (std::size_t i = 0; i < residents.size(); ++i) {
            // A resident may be cleared away or thrown off the mesh meanwhile, and then adds
            // nothing more.
            if (!residents[i] || !residents[i]->agent->IsOnMesh()) continue;
            // Speed divided by the frame rate is the way covered in one frame, and the sum is the
            // distance walked.
            walked[i] += Length(residents[i]->agent->Velocity()) / FramesPerSecond;
            framesInsideScenery += IsInsideScenery(residents[i]);
            // The ray runs from 0.3 above the feet to 0.3 below them, so steps and slopes still
            // count as ground.
            const Ray down{PlaceOf(*residents[i]) + Axis::Up * 0.3f, Axis::Down};
            framesInMidAir += !Physics::Raycast(down, 0.6f, {Layers::Default, Layers::Ground});
        }
    };
    // The comma runs the watch on each check and then hands on the second half, which is true once
    // the victim's Ref has turned absent.
    WaitUntil([&] { return watch(), !victim; }, NextCheck);
    const std::vector<Townsman> left = Townsfolk();
    EXPECT_LT(left.size(), 10u) << "the dead still count at the check that clears them away";
    // A newcomer is recognised as the last in the list and not among those left over, which takes
    // one more check of the spawner.
    WaitUntil([&] { return watch(), std::ranges::count(left, Townsfolk().back()) == 0; }, NextCheck);

    // A corner may be brushed, and a prop that was baked in may have moved since.
    EXPECT_LT(framesInsideScenery, 10);
    EXPECT_LT(framesInMidAir, FramesPerSecond);
    EXPECT_GE(std::ranges::count_if(walked, [](float metres) { return metres > 15; }), std::ssize(residents) / 2);
}

TEST_F(Characters, AreNeitherWalkedNorArmedByTheirAiWhilePossessed) {
    StartPlaying();
    WalkTo(Ahead(4));
    Townsman host;
    for (int attempt = 0; !CanTap("Control"); ++attempt) {
        ASSERT_LT(attempt, 20);
        host = Sight(*this, 9);
        // Turning takes a moment, so the tap is made only if the same one is still the nearest in
        // view. Otherwise the next attempt looks again.
        if (host == Spotted(9)) Tap(ChestOf(host));
    }
    Tap("Control");
    Wait(1);
    ASSERT_TRUE(host->ragdollFilter->isControlling);
    // A reference to the controller's own Ref, so the later checks see what the hand holds at that
    // time.
    const Ref<WeaponController>& held = host->tpsWpControler->currentWeapone;
    if (held) {
        Tap("Throw");
    } else {
        // Either way a weapon now lies close by, which the AI would be tempted to pick up if it
        // still acted for its host.
        Spawn("Pistol", host->GetTransform().PointToWorld({1.8f, 0, -0.3f}));
    }

    Wait(0.5f);
    const Vec3 place = PlaceOf(*host);
    Wait(3);
    // The AI keeps its state during possession, although it neither walks nor arms its host.
    EXPECT_NE(dynamic_cast<HumanAutoState*>(host->currentState.get()), nullptr);
    EXPECT_THAT(PlaceOf(*host), IsNear(place, 0.1f));
    EXPECT_FALSE(held);

    Tap("Exit");
    // Once the player has left, the AI must act again within 4 seconds, by arming itself or by
    // walking off.
    WaitUntil([&] { return held || Distance(PlaceOf(*host), place) > 0.5f; }, 4);
}

TEST_F(Characters, ArmThemselvesInBattleAndKillEachOtherAndHurtThePlayer) {
    StartPlaying();
    const std::vector<WeaponController*> lying = FindComponents<WeaponController>();
    // Only weapons that lay in the map before the fight count as found, so one that a fighter got
    // in another way does not pass.
    const std::vector<Ref<WeaponController>> mapWeapons(lying.begin(), lying.end());
    WaitUntil([] { return Townsfolk().size() == 10; }, NextCheck);
    const std::vector<Townsman> fighters = Townsfolk();
    const HealthManager& player = *CameraFreelookController::Instance()->HealthManager;

    LimbWatch limbs;
    bool foundAWeapon = false;
    const auto watch = [&] {
        limbs.Look();
        for (const Townsman& one : Townsfolk()) {
            const Ref<WeaponController>& held = one->tpsWpControler->currentWeapone;
            foundAWeapon |= held && std::ranges::count(mapWeapons, held) > 0;
        }
    };
    const auto fallen = [&] {
        // An absent fighter is one who died and was cleared away, so it counts as fallen. The list
        // is fixed before the fight, and newcomers do not add to it.
        return std::ranges::count_if(fighters, [](const Townsman& one) { return !one || IsDead(one); });
    };
    Tap("Fight");
    // Set when the fight begins, so the limbs are watched for five minutes in all, however soon
    // the waits below are met.
    const double end = Time::Now() + BattleTime;
    WaitUntil([&] { return watch(), fallen() >= 1; }, 30);
    if (const Townsman seen = Spotted(25); seen && player.isAlive()) LookAt(ChestOf(seen));
    Screenshot("characters-battle");
    // All three must hold at the same check: half of the ten have fallen, a weapon from the map
    // has been used, and the player is hurt at that moment.
    WaitUntil([&] { return watch(), fallen() >= 5 && foundAWeapon && player.currentHealth() < player.maxHealth; }, 90);

    WaitUntil([&] { return limbs.Look(), Time::Now() > end; }, BattleTime);
    EXPECT_EQ(FindComponents<RagdollDrag>().size(), Townsfolk().size()) << "no body is forgotten";
    EXPECT_LT(limbs.stretch, 0.25f);
    EXPECT_LT(limbs.speed, 25);
    EXPECT_LT(limbs.depth, 0.1f);
}

}  // namespace
}  // namespace Rubbleyard
