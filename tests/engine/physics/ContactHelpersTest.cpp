#include <bit>

#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "engine/async/Job.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/Joint.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace Rubbleyard {
namespace {

constexpr int Side = 18;
constexpr float Cell = 0.8f;
constexpr int Steps = 40;

/// Bumpy ground with spikes, which make its box tall enough to hold every body from the start.
MeshPtr SpikyGround(RandomGenerator& random) {
    return FinishMesh(HeightGrid(Side, Cell, [&](int x, int z) {
        const bool spike = x % 6 == 3 && z % 6 == 3;
        return spike ? 3.0f : random.Real(0, 0.3f);
    }));
}

/// Every kind of convex collider that meets meshes our way.
Collider& AddConvex(SceneObject& object, int kind, RandomGenerator& random) {
    const float size = random.Real(0.15f, 0.35f);
    switch (kind) {
        case 0: return object.Add<BoxCollider>(Vec3(size, size * 0.7f, size * 1.3f));
        case 1: return object.Add<SphereCollider>(size / 2);
        case 2: return object.Add<CapsuleCollider>(CapsuleDesc{size / 3, size * 1.5f});
        default: return object.Add<MeshCollider>(BoxesMesh({{Vec3(-size / 2), Vec3(size / 2)}}), true);
    }
}

struct Outcome {
    std::vector<Vec3> starts;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    Simulation::Helpers mostHelpers;
};

/// Kinematic boxes, which islands share: one that stands on the ground and one that sweeps through the pieces.
RigidBody& AddKinematic(const Vec3& place, const Vec3& size) {
    SceneObject& object = SceneObject::Create("Kinematic", place);
    object.Add<BoxCollider>(size);
    return object.Add<RigidBody>(RigidBodyDesc{.kinematic = true});
}

/// Hulls packed side by side, as a blast leaves them, which all meet one another in one step.
void AddBlock(std::vector<RigidBody*>& bodies) {
    constexpr int Side = 6;
    constexpr float Size = 0.3f;
    for (int i = 0; i < Side * Side * Side; ++i) {
        const Vec3 place = Vec3(i % Side, i / Side % Side, i / (Side * Side)) * Size + Vec3(6, 3, 6);
        SceneObject& object = SceneObject::Create("Fragment", place);
        object.Add<MeshCollider>(BoxesMesh({{Vec3(-Size / 2), Vec3(Size / 2)}}), true);
        bodies.push_back(&object.Add<RigidBody>(RigidBodyDesc{.interpolation = Interpolation::None}));
    }
}

/// Drops a few hundred bodies of all kinds onto a mesh, some of them joined in pairs, and then a block of hulls, with
/// up to `helpers` helpers.
Outcome DropBodies(std::size_t helpers) {
    World world;
    Simulation& simulation = Use<PhysicsSystem>().simulation;
    simulation.LimitHelpers(helpers);
    RandomGenerator random(5);
    SceneObject::Create("Ground").Add<MeshCollider>(SpikyGround(random));
    constexpr float Middle = Side * Cell / 2;
    AddKinematic({Middle, 0.6f, Middle}, {4, 0.4f, 4});
    RigidBody& sweeper = AddKinematic({1, 1, Middle}, {0.5f, 1.5f, 6});
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 330; ++i) {
        const Vec3 place(random.Real(0.5f, Side * Cell - 0.5f), random.Real(0.4f, 2.5f),
                         random.Real(0.5f, Side * Cell - 0.5f));
        SceneObject& object = SceneObject::Create("Piece", place, Quat::Euler(random.Real(0, 360), 0, 0));
        AddConvex(object, i % 4, random);
        bodies.push_back(&object.Add<RigidBody>(RigidBodyDesc{.interpolation = Interpolation::None}));
        bodies.back()->SetVelocity(random.InsideUnitSphere() * 2.0f);
        if (i % 10 == 1) object.Add<Joint>(JointDesc{.connectedBody = bodies[bodies.size() - 2]});
    }

    Outcome run;
    for (const RigidBody* body : bodies) run.starts.push_back(body->Position());
    for (int step = 0; step < Steps; ++step) {
        if (step == Steps / 2) AddBlock(bodies);
        sweeper.MoveTo(sweeper.Position() + Vec3(0.2f, 0, 0));
        world.RunFrame(Time::PhysicsStep);
        const Simulation::Helpers last = simulation.LastHelpers();
        run.mostHelpers.contacts = std::max(run.mostHelpers.contacts, last.contacts);
        run.mostHelpers.firstContacts = std::max(run.mostHelpers.firstContacts, last.firstContacts);
        run.mostHelpers.islands = std::max(run.mostHelpers.islands, last.islands);
    }
    for (const RigidBody* body : bodies) {
        run.positions.push_back(body->Position());
        run.rotations.push_back(body->Rotation());
    }
    EXPECT_TRUE(world.UncaughtFailures().empty());
    return run;
}

/// Each float bit for bit, so that a difference in the last place shows.
std::array<std::uint32_t, 7> Bits(const Vec3& position, const Quat& rotation) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return {bits(position.x), bits(position.y), bits(position.z), bits(rotation.w),
            bits(rotation.x), bits(rotation.y), bits(rotation.z)};
}

TEST(ContactHelpersTest, AStepIsTheSameWithAndWithoutHelpers) {
    if (WorkerCount() == 0) GTEST_SKIP() << "no thread can help";
    const Outcome alone = DropBodies(0);
    const Outcome helped = DropBodies(4);
    EXPECT_EQ(alone.mostHelpers.contacts + alone.mostHelpers.firstContacts + alone.mostHelpers.islands, 0U);
    EXPECT_EQ(helped.mostHelpers.contacts, std::min<std::size_t>(WorkerCount(), 4));
    EXPECT_GT(helped.mostHelpers.firstContacts, 0U);
    EXPECT_GT(helped.mostHelpers.islands, 0U);
    ASSERT_EQ(alone.positions.size(), helped.positions.size());
    int fallen = 0;
    for (std::size_t i = 0; i < alone.positions.size(); ++i) {
        EXPECT_EQ(Bits(alone.positions[i], alone.rotations[i]), Bits(helped.positions[i], helped.rotations[i])) << i;
        if (i < alone.starts.size()) fallen += alone.starts[i].y - alone.positions[i].y > 0.2f ? 1 : 0;
    }
    EXPECT_GT(fallen, 200);
}

}  // namespace
}  // namespace Rubbleyard
