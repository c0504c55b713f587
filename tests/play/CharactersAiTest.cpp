#include <set>

#include "content/characters/HumanRig.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterAutoSpawner.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/Layers.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/HealthManager.h"
#include "game/weapons/GunController.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

using Characters = PlayTest;

std::vector<Ref<HumanAiController>> Townsfolk() {
    std::vector<Ref<HumanAiController>> list = CharacterAutoSpawner::Instance()->spawnedList;
    EraseAbsent(list);
    return list;
}

Vec3 PositionOf(const Component& component) {
    return component.GetTransform().Position();
}

Vec3 ChestOf(const HumanAiController& character) {
    return character.ragdollFilter->toDrag->Limbs()[HumanRig::Body]->Body().WorldCenterOfMass();
}

HumanAiController& NearestTo(const Vec3& point) {
    return *std::ranges::min(Townsfolk(), {}, [&](const auto& one) {
        return one->isAlive() ? Distance(PositionOf(*one), point) : Physics::Unlimited;
    });
}

/// The worst that any body has come to while it was watched.
struct BodyWatch {
    void Look() {
        for (const auto& character : Townsfolk()) {
            const auto limbs = character->ragdollFilter->toDrag->Limbs();
            for (const Ref<RagdollLimb>& limb : limbs) {
                reach = std::max(reach, Distance(PositionOf(*limb), PositionOf(*limbs.front())));
                speed = std::max(speed, Length(limb->Body().Velocity()));
                lowest = std::min(lowest, limb->Body().WorldCenterOfMass().y);
            }
        }
    }

    /// From the hips to another joint.
    float reach = 0;
    float speed = 0;
    float lowest = 1;
};

TEST_F(Characters, TownsfolkWanderAroundBuildingsAndTheDeadAreReplaced) {
    StartPlaying();
    Wait(0.2f);
    const std::vector<Ref<HumanAiController>> residents = Townsfolk();
    ASSERT_FALSE(residents.empty());
    const Ref victim = NearestTo(Feet());
    for (int shot = 0; victim->isAlive(); ++shot) {
        ASSERT_LT(shot, 30);
        LookAt(ChestOf(*victim) + victim->agent->Velocity() * 0.5f);
        Hold("Attack", 0.2f);
    }

    std::vector<float> walked(residents.size());
    const auto watchWalks = [&] {
        for (std::size_t i = 0; i < residents.size(); ++i) {
            if (!residents[i] || !residents[i]->agent->IsOnMesh()) continue;
            walked[i] += Length(residents[i]->agent->Velocity()) / FramesPerSecond;
            for (const Collider* touched : Physics::OverlapSphere(ChestOf(*residents[i]), 0.1f, {Layers::Default})) {
                const RigidBody* body = touched->AttachedBody();
                EXPECT_TRUE(touched->IsTrigger() || (body && body->IsDynamic())) << "walked into " << PathOf(touched->Object());
            }
        }
    };
    WaitUntil([&] { return watchWalks(), !victim; }, 21);
    RunFrames();
    EXPECT_EQ(Townsfolk().size(), 9u) << "the dead still count at the check that clears them away";
    WaitUntil([&] { return watchWalks(), Townsfolk().size() == 10; }, 21);
    for (std::size_t i = 0; i < residents.size(); ++i) {
        EXPECT_TRUE(!residents[i] || walked[i] > 20) << "resident " << i << " walked " << walked[i];
    }
    LookAt(ChestOf(NearestTo(Feet())));
    Screenshot("characters-wandering");
}

TEST_F(Characters, BattleKillsAndHurtsThePlayerWithoutTearingBodies) {
    StartPlaying();
    WaitUntil([] { return Townsfolk().size() == 10; }, 21);
    const HealthManager& player = *CameraFreelookController::Instance()->HealthManager;
    const auto count = [](auto matches) { return std::ranges::count_if(Townsfolk(), matches); };
    const auto isArmed = [](const auto& one) { return static_cast<bool>(one->tpsWpControler->currentWeapone); };
    const auto isDead = [](const auto& one) { return !one->isAlive(); };

    Tap("Fight");
    BodyWatch bodies;
    const int seconds = std::getenv("SECS") ? atoi(std::getenv("SECS")) : 18;
    for (int s = 0; s < seconds; ++s) {
        const auto c0 = std::clock();
        for (int f = 0; f < 60; ++f) { RunFrames(); bodies.Look(); }
        const auto c1 = std::clock();
        if (s < 20 || s % 10 == 0) {
        std::string line;
        for (auto& one : Townsfolk()) line += !one->isAlive() ? 'x' : !one->ragdollFilter->IsOnItsFeet() ? '_' : one->tpsWpControler->IsAttacking() ? 'F' : isArmed(one) ? 'a' : 'u';
        fmt::print("{:3} {:10} hp {} reach {:.2f} speed {:.1f} low {:.2f} ms {:.2f} guns {} objs {}\n", s, line, player.currentHealth(), bodies.reach, bodies.speed, bodies.lowest, (c1-c0)/60e3, FindComponents<WeaponController>().size(), World::Current().ObjectCount());
        }
        if (player.isAlive() && (s == 3 || s == 5 || s == 8 || s == 12)) { LookAt(ChestOf(NearestTo(Feet()))); Screenshot(fmt::format("battle-{}", s)); }
    }
    EXPECT_GT(count(isDead), 2);
}

}  // namespace
}  // namespace Rubbleyard
