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
    return one->ragdollFilter->toDrag->Limbs()[HumanRig::Body]->Body().WorldCenterOfMass();
}

/// Someone alive and in plain view within `range`, who also `suits`; absent when there is nobody.
Townsman Spotted(float range, const std::function<bool(const Townsman&)>& suits = std::not_fn(IsDead)) {
    const Vec3 eye = PlaceOf(MainCamera());
    for (const Townsman& one : Townsfolk()) {
        if (!one->Object().IsActive() || IsDead(one) || Distance(eye, ChestOf(one)) > range) continue;
        if (suits(one) && !Physics::Linecast(eye, ChestOf(one), {Layers::Default})) return one;
    }
    return nullptr;
}

bool IsInsideScenery(const Townsman& one) {
    const auto touched = Physics::OverlapSphere(ChestOf(one), 0.1f, {Layers::Default}, Triggers::Ignore);
    return std::ranges::any_of(touched, [](const Collider* collider) {
        return !collider->AttachedBody() || !collider->AttachedBody()->IsDynamic();
    });
}

/// The worst that any limb of a fallen body has come to while it was watched. A standing one shows its animation.
struct LimbWatch {
    void Look() {
        for (const Townsman& one : Townsfolk()) {
            if (!one->ragdollFilter->toDrag->IsFreeFalling()) continue;
            const auto limbs = one->ragdollFilter->toDrag->Limbs();
            for (std::size_t bone = HumanRig::Hips + 1; bone < limbs.size(); ++bone) {
                const float length = Distance(PlaceOf(*limbs[bone]), PlaceOf(*limbs[HumanRig::Bones[bone].parent]));
                stretch = std::max(stretch, length - Length(HumanRig::RestOffset(static_cast<HumanRig::Bone>(bone))));
                speed = std::max(speed, Length(limbs[bone]->Body().Velocity()));
                const Ray down{limbs[bone]->Body().WorldCenterOfMass() + Axis::Up, Axis::Down};
                if (const auto ground = Physics::Raycast(down, 1, {Layers::Ground})) {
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
    WaitUntil([] { return static_cast<bool>(Spotted(16)); }, 60);
    const Townsman victim = Spotted(16);
    for (int shot = 0; victim->isAlive(); ++shot) {
        ASSERT_LT(shot, 30);
        // From close by, where nothing gets in the way and a shot lands at once.
        WalkTo(ChestOf(victim), 3);
        LookAt(ChestOf(victim) + victim->agent->Velocity() * 0.25f);
        Tap("Attack");
        Wait(0.3f);
    }
    Wait(2);
    const Vec3 grave = ChestOf(victim);

    const std::vector<Townsman> residents = Townsfolk();
    std::vector<float> walked(residents.size());
    int framesInsideScenery = 0;
    int framesInMidAir = 0;
    const auto watch = [&] {
        for (std::size_t i = 0; i < residents.size(); ++i) {
            if (!residents[i] || !residents[i]->agent->IsOnMesh()) continue;
            walked[i] += Length(residents[i]->agent->Velocity()) / FramesPerSecond;
            framesInsideScenery += IsInsideScenery(residents[i]);
            const Ray down{PlaceOf(*residents[i]) + Axis::Up * 0.3f, Axis::Down};
            framesInMidAir += !Physics::Raycast(down, 0.6f, {Layers::Default, Layers::Ground});
        }
    };
    Wait(1);
    EXPECT_THAT(ChestOf(victim), IsNear(grave, 0.5f)) << "the agent does not drag the body on";
    WaitUntil([&] { return watch(), !victim; }, NextCheck);
    EXPECT_LT(Townsfolk().size(), 10u) << "the dead still count at the check that clears them away";
    WaitUntil([&] { return watch(), Townsfolk().size() == 10; }, NextCheck);

    EXPECT_EQ(framesInsideScenery, 0);
    EXPECT_EQ(framesInMidAir, 0);
    for (std::size_t i = 0; i < residents.size(); ++i) EXPECT_TRUE(!residents[i] || walked[i] > 10) << walked[i];
    WaitUntil([] { return static_cast<bool>(Spotted(12)); });
    LookAt(ChestOf(Spotted(12)));
    Screenshot("characters-wandering");
}

TEST_F(Characters, AreNeitherWalkedNorArmedByTheirAiWhilePossessed) {
    StartPlaying();
    const auto suits = [](const Townsman& one) { return !one->tpsWpControler->currentWeapone; };
    WalkTo(Ahead(5));
    WaitUntil([&] { return static_cast<bool>(Spotted(7, suits)); }, 60);
    const Townsman host = Spotted(7, suits);
    Possess(*host->ragdollFilter);
    const Vec3 place = PlaceOf(*host);
    const Ref weapon = Spawn("Pistol", host->GetTransform().PointToWorld({1.8f, 0, -0.3f}));

    Wait(3);
    EXPECT_NE(dynamic_cast<HumanAutoState*>(host->currentState.get()), nullptr);
    EXPECT_THAT(PlaceOf(*host), IsNear(place, 0.1f));
    EXPECT_FALSE(host->tpsWpControler->currentWeapone);

    Tap("Exit");
    WaitUntil([&] { return static_cast<bool>(weapon->Require<WeaponController>().holder); }, 4);
}

TEST_F(Characters, ArmThemselvesInBattleAndKillEachOtherAndHurtThePlayer) {
    StartPlaying();
    WaitUntil([] { return Townsfolk().size() == 10; }, NextCheck);
    const HealthManager& player = *CameraFreelookController::Instance()->HealthManager;
    const std::vector<Townsman> fighters = Townsfolk();
    const std::vector<WeaponController*> found = FindComponents<WeaponController>();
    const std::vector<Ref<WeaponController>> mapWeapons(found.begin(), found.end());

    Tap("Fight");
    LimbWatch limbs;
    const auto fight = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * FramesPerSecond); ++frame) {
            RunFrames();
            limbs.Look();
        }
    };
    fight(4);
    const auto holds = [](const Townsman& one) { return one->tpsWpControler->currentWeapone; };
    const auto holdsFound = [&](const Townsman& one) {
        return holds(one) && std::ranges::count(mapWeapons, holds(one));
    };
    EXPECT_GE(std::ranges::count_if(fighters, [&](const Townsman& one) { return holds(one) || IsDead(one); }), 8);
    EXPECT_GE(std::ranges::count_if(fighters, holdsFound), 1);
    if (const Townsman seen = Spotted(25)) LookAt(ChestOf(seen));
    Screenshot("characters-battle");

    fight(11);
    EXPECT_GE(std::ranges::count_if(Townsfolk(), IsDead), 3);
    EXPECT_LT(player.currentHealth(), player.maxHealth);
    EXPECT_LT(limbs.stretch, 0.2f);
    EXPECT_LT(limbs.speed, 30);
    EXPECT_LT(limbs.depth, 0.1f);
}

}  // namespace
}  // namespace Rubbleyard
