/*
 * Plays short scenes in simulated time and compares what a listening component wrote down with the
 * exact list expected. Each scene is built with the fixture's helpers, stepped by seconds or
 * frames, and read through Witness, whose callbacks append a line for a begin or an end in the
 * order they arrive. A doubled, missing or reordered event therefore fails a test, and the name in
 * a line shows which object was reported as the other one.
 */
#include "PhysicsTest.h"
#include "engine/physics/CapsuleController.h"

namespace Rubbleyard {
namespace {

using ContactTest = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

struct Witness : Component {
    std::vector<std::string> heard;
    int stays = 0;
    // These three hold the latest hit only. An exit leaves them alone, so a test may read them
    // after the contact has ended.
    Vec3 normal;
    Vec3 relativeVelocity;
    Vec3 impulse;

    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.OtherObject().Name());
        normal = collision.normal;
        relativeVelocity = collision.relativeVelocity;
        impulse = collision.impulse;
    }
    void OnCollisionExit(const Collision& collision) override {
        heard.push_back("left " + collision.OtherObject().Name());
    }
    void OnTriggerEnter(Collider& other) override { heard.push_back("in " + other.Object().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("out " + other.Object().Name()); }
};

TEST_F(ContactTest, AContactReachesTheColliderAndItsBodyOnceWithTheVelocityFromBeforeIt) {
    Witness& ground = AddGround().Object().Add<Witness>();
    SceneObject& root = SceneObject::Create("Root", {0, 1, 0});
    RigidBody& body = root.Add<RigidBody>(RigidBodyDesc{.mass = 10, .useGravity = false});
    Witness& onRoot = root.Add<Witness>();
    // Top starts at y = 2 and Foot at the body's own y = 1. In 0.16 s at speed 4 the body sinks by
    // 0.64 at most, so Top stays above 1.3 and must hear nothing.
    Witness& onTop = root.AddChild("Top", {0, 1, 0}).Add<SphereCollider>().Object().Add<Witness>();
    Witness& onFoot = root.AddChild("Foot").Add<SphereCollider>().Object().Add<Witness>();
    body.SetVelocity({0, -4, 0});
    RunSeconds(0.16f);
    // With gravity off nothing brings the body back down, so this one push gives exactly one exit.
    body.SetVelocity({0, 1, 0});
    RunSeconds(0.5f);

    EXPECT_THAT(onRoot.heard, ElementsAre("hit Mesh", "left Mesh"));
    EXPECT_EQ(onFoot.heard, onRoot.heard);
    EXPECT_THAT(onTop.heard, IsEmpty());
    // The ground is told of the object that carries the body, Root, not of the child whose
    // collider touched.
    EXPECT_THAT(ground.heard, ElementsAre("hit Root", "left Root"));
    EXPECT_THAT(onRoot.normal, IsNear(Axis::Up, 0.01f));
    // The velocity is the other's less the listener's own: 0 - (-4) = 4 for the body, -4 - 0 = -4
    // for the ground.
    EXPECT_THAT(onRoot.relativeVelocity, IsNear({0, 4, 0}));
    EXPECT_THAT(ground.relativeVelocity, IsNear({0, -4, 0}));
    EXPECT_THAT(onRoot.impulse, IsNear({0, 40, 0}, 4));
}

TEST_F(ContactTest, TheImpulseAndVelocityOfAContactAreThoseOfTheTrueMasses) {
    // The solver is given more than the mass of a light body; what a contact reports must not show it.
    constexpr float Speed = 4;
    AddGround();
    for (const float mass : {0.1f, 5.0f}) {
        SCOPED_TRACE(mass);
        RigidBody& body = AddCrate({0, 0.6f, 0}, {.mass = mass, .useGravity = false}, Vec3(0.2f));
        Witness& witness = body.Object().Add<Witness>();
        // The crate's underside is 0.6 - 0.1 = 0.5 above the ground, 0.125 s away at this speed,
        // so the hit falls within the 0.2 s run.
        body.SetVelocity({0, -Speed, 0});
        RunSeconds(0.2f);

        EXPECT_THAT(witness.heard, ElementsAre("hit Mesh"));
        EXPECT_THAT(witness.relativeVelocity, IsNear({0, Speed, 0}, 0.01f));
        // The expected impulses are 0.1 * 4 = 0.4 and 5 * 4 = 20, each within a twentieth.
        EXPECT_THAT(witness.impulse, IsNear({0, mass * Speed, 0}, mass * Speed * 0.05f));
        body.Object().Destroy();
        // The next crate drops on the same spot and would hit this one if it were still there.
        RunFrames();
    }
}

TEST_F(ContactTest, ListenersThatComeAndGoHearContactsThatHadBegunWithoutThem) {
    AddGround();
    RigidBody& crate = AddCrate({0, 0.5f, 0});
    RunSeconds(0.2f);
    Witness& first = crate.Object().Add<Witness>();
    RunFrames(2);
    EXPECT_THAT(first.heard, ElementsAre("hit Mesh"));

    // Two frames pass with no listener at all, yet the second one must still be told of the hit.
    first.Remove();
    RunFrames(2);
    Witness& second = crate.Object().Add<Witness>();
    RunFrames(2);
    EXPECT_THAT(second.heard, ElementsAre("hit Mesh"));
}

TEST_F(ContactTest, TriggersReportKinematicBodiesAndControllersByTheirTrueShapes) {
    AddGround();
    BoxCollider& gate = AddBlock({0, 1, 0}, {6, 3, 0.2f});
    // Turned by 45 degrees, the gate's upright bounding box reaches about 2.2 along x and z and so
    // takes in both visitors at 1.5, while the thin slab itself is about 2.1 away from their
    // centres.
    gate.GetTransform().SetRotation(Quat::Euler(0, 45, 0));
    gate.SetTrigger(true);
    Witness& witness = gate.Object().Add<Witness>();
    RigidBody& crate = AddCrate({1.5f, 1, 1.5f}, {.kinematic = true});
    CapsuleController& walker = SceneObject::Create("Walker", {-1.5f, 0, -1.5f}).Add<CapsuleController>();
    RunFrames(2);
    EXPECT_THAT(witness.heard, IsEmpty());

    crate.MoveTo({1, 1, -1});
    // This ends at (-1, 0, 1), on the slab's diagonal, as the crate's (1, 1, -1) is.
    walker.Move({0.5f, 0, 2.5f});
    RunFrames(3);
    crate.MoveTo({9, 1, 0});
    walker.SetEnabled(false);
    RunFrames();
    // The walker is disabled inside the gate, and no "out Walker" is expected.
    EXPECT_THAT(witness.heard, ElementsAre("in Block", "in Walker", "out Block"));
    EXPECT_EQ(witness.stays, 4);
}

TEST_F(ContactTest, LayerRulesAndIgnoredPairsLetThingsThrough) {
    constexpr Layer Ghost = 9;
    MeshCollider& ground = AddGround();
    RigidBody& ghost = AddCrate({0, 0.5f, 0});
    RigidBody& ignored = AddCrate({3, 0.5f, 0});
    RigidBody& solid = AddCrate({6, 0.5f, 0});
    BoxCollider& net = AddBlock({0, -3, 0});
    net.SetTrigger(true);
    Witness& witness = net.Object().Add<Witness>();
    RunSeconds(1.5f);

    // The crates have rested for 1.5 s by now, so the rules must also end contacts that are
    // already under way.
    Physics::SetLayerRules(Ghost, LayerMask::All(), LayerRule::TriggersOnly);
    ghost.Object().SetLayer(Ghost);
    Physics::IgnoreCollision(ground, ignored.Require<Collider>());
    RunSeconds(1.5f);
    EXPECT_LT(ghost.Position().y, -5);
    EXPECT_LT(ignored.Position().y, -5);
    EXPECT_NEAR(solid.Position().y, 0.5f, 0.02f);
    // The net lies only under the ghost at x = 0, which shows that its layer still sets off
    // triggers while it falls through solid ground.
    EXPECT_THAT(witness.heard, ElementsAre("in Block", "out Block"));
}

}  // namespace
}  // namespace Rubbleyard
