/*
 * Runs rigid bodies and joints through whole scenes and compares where they end up with plain
 * mechanics. A test builds its scene, runs frames or seconds, and then checks position, velocity
 * or sleep within a tolerance. The expected numbers rest on a physics step of 0.02 seconds, so
 * changing the step changes many of them. Where a test loops over several cases in one world, it
 * either keeps the bodies apart or destroys them before the next case. Several tests also run a
 * control case, or check a state beforehand, to show that the effect comes from what is being
 * tested.
 */
#include "PhysicsTest.h"
#include "engine/physics/Joint.h"

namespace Rubbleyard {
namespace {

using RigidBodyTest = PhysicsTest;
using JointTest = PhysicsTest;

TEST_F(RigidBodyTest, EachForceModeActsOnceAndByTheTrueMass) {
    // With a mass of 0.25 and a push of 10, a force gives 10 * 0.02 / 0.25 = 0.8, an impulse 10 /
    // 0.25 = 40, a velocity change 10, and an acceleration 10 * 0.02 = 0.2.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.8f},
                                                 {ForceMode::Impulse, 40},
                                                 {ForceMode::VelocityChange, 10},
                                                 {ForceMode::Acceleration, 0.2f}};
    for (const auto& [mode, speed] : cases) {
        // Crates from earlier cases stay in the world, so the speed also sets a height of its own
        // for each: 8, 400, 100 and 2.
        RigidBody& body = AddCrate({0, speed * 10, 0}, {.mass = 0.25f, .useGravity = false});
        body.AddForce({10, 0, 0}, mode);
        // Three frames, not one, show that the push is spent after a single step. A force that
        // stayed on would reach 2.4 instead of 0.8.
        RunFrames(3);
        EXPECT_THAT(body.Velocity(), IsNear({speed, 0, 0}));
    }
}

TEST_F(RigidBodyTest, SettingsChangedInFlightTakeEffectFromTheNextStep) {
    constexpr float Gravity = 9.81f;
    RigidBody& body = AddCrate({0, 100, 0}, {.angularDrag = 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(body.Velocity().y, -Gravity * 0.5f, 0.2f);

    body.SetUseGravity(false);
    const Vec3 coasting = body.Velocity();
    RunSeconds(0.5f);
    EXPECT_THAT(body.Velocity(), IsNear(coasting, 1e-4f));

    body.SetUseGravity(true);
    body.SetMass(4);
    body.SetAngularVelocity({0, 10, 0});
    body.SetAngularDrag(1);
    RunSeconds(1);
    // The new mass of 4 must make no difference to the fall: one more second of gravity adds 9.81
    // whatever the body weighs.
    EXPECT_NEAR(body.Velocity().y, coasting.y - Gravity, 0.2f);
    // A fiftieth of the spin is lost in each of the second's fifty steps.
    EXPECT_NEAR(body.AngularVelocity().y, 10 * std::pow(0.98f, 50.0f), 0.15f);
}

TEST_F(RigidBodyTest, AFrozenBodyFollowsItsParentAndTakesAForceGivenJustBeforeItsRelease) {
    SceneObject& hand = SceneObject::Create("Hand");
    RigidBody& body = AddCrate({1, 0, 0}, {.constraints = Constraints::FreezeAll});
    body.Object().SetParent(&hand);
    hand.GetTransform().SetPosition({0, 5, 0});
    RunFrames(5);
    EXPECT_THAT(body.Position(), IsNear({1, 5, 0}));

    // The force arrives while every axis is still frozen and must be kept until the release. Over
    // one step, 200 * 0.02 is an impulse of 4, which takes a body of mass 1 to z = 4 in a second.
    // Height stays frozen, so gravity does not blur the result.
    body.AddForce({0, 0, 200});
    body.Object().SetParent(nullptr);
    body.SetConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);
    RunSeconds(1);
    EXPECT_THAT(body.GetTransform().Position(), IsNear({1, 5, 4}, 0.01f));
}

TEST_F(RigidBodyTest, QueriesFindAFallingBodysChildColliderUntilItIsTakenOff) {
    RigidBody& body = AddCrate({0, 20, 0});
    SceneObject& arm = body.Object().AddChild("Arm", {3, 0, 0});
    BoxCollider& armBox = arm.Add<BoxCollider>(Vec3(1));
    // Gives the first collider under a point, or null. The ray starts 2 above the point and ends 1
    // below it, so it meets a unit box from outside, at its top.
    const auto hitBelow = [](const Vec3& point) {
        const std::optional<RayHit> hit = Physics::Raycast({point + Vec3(0, 2, 0), Axis::Down}, 3);
        return hit ? hit->collider : nullptr;
    };
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(5);
        EXPECT_EQ(hitBelow(arm.GetTransform().Position()), &armBox);
        EXPECT_EQ(hitBelow(body.GetTransform().Position()), &body.Require<BoxCollider>());
    }

    // Once off the body, the arm's collider must stop moving with it and stand where it was left,
    // while the crate falls on and is still found at its own place.
    arm.SetParent(nullptr);
    const Vec3 leftAt = arm.GetTransform().Position();
    RunFrames(10);
    EXPECT_THAT(arm.GetTransform().Position(), IsNear(leftAt));
    EXPECT_EQ(hitBelow(leftAt), &armBox);
    EXPECT_EQ(hitBelow(body.GetTransform().Position()), &body.Require<BoxCollider>());
}

TEST_F(RigidBodyTest, AScaledTurnedCompoundRestsOnItsChildrenAndFallsWhenItsSupportGoes) {
    MeshCollider& ground = AddGround();
    SceneObject& root = SceneObject::Create("Table", {0, 3, 0});
    root.GetTransform().SetLocalScale(Vec3(0.1f));
    RigidBody& body = root.Add<RigidBody>();
    for (const float x : {-10.0f, 10.0f}) {
        // The turn stands each leg upright, so its z from -10 to 0 becomes height below the root.
        // With the scale of 0.1 that is one unit, which is why the root comes to rest at y = 1.
        root.AddChild("Leg", {x, 0, 0}, Quat::Euler(-90, 0, 0))
            .Add<MeshCollider>(BoxesMesh({{{-3, -8, -10}, {3, 8, 0}}}));
    }
    RunSeconds(3);
    EXPECT_THAT(root.GetTransform().Position(), IsNear({0, 1, 0}, 0.08f));
    EXPECT_TRUE(body.IsSleeping());

    // The reference turns false when the object is removed; the plain references to the root and
    // its body must not be used after that.
    const Ref<SceneObject> table = root;
    // The table is asleep by now, so taking the ground's mesh away also has to wake it.
    ground.SetMesh(nullptr);
    RunSeconds(6);
    EXPECT_FALSE(table) << "what falls out of the world is removed";
}

TEST_F(RigidBodyTest, AnInterpolatedBodyGlidesAndIsTeleportedOnlyInWhatWasSet) {
    RigidBody& body = SceneObject::Create("Ball").Add<RigidBody>(RigidBodyDesc{.useGravity = false});
    RigidBody& passenger = AddCrate({0, 3, 0}, {.useGravity = false});
    passenger.Object().SetParent(&body.Object());
    body.SetVelocity({10, 0, 0});
    for (int frame = 0; frame < 21; ++frame) {
        // Turning the transform in every frame sets only the rotation. The position must go on
        // being interpolated and must not be written back to the body.
        body.GetTransform().Rotate(Axis::Up, 1);
        world.RunFrame(Time::PhysicsStep / 2);
    }
    // 21 frames of half a step make ten whole steps and a half. The body is at 10 * 0.02 * 10 = 2,
    // while the transform shows the midpoint of the last two steps, 1.8 and 2.0.
    EXPECT_NEAR(body.Position().x, 2, 1e-3);
    EXPECT_NEAR(body.GetTransform().Position().x, 1.9f, 1e-3);
    EXPECT_NEAR(passenger.GetTransform().Position().x, 0, 0.3f) << "physics does not carry a body below another";

    body.GetTransform().SetPosition({0, 0, 7});
    RunFrames();
    // The velocity outlasts the teleport: one step on from x = 0, the body is at 0.2.
    EXPECT_THAT(body.Position(), IsNear({0.2f, 0, 7}));
}

TEST_F(RigidBodyTest, AReleasedBuildingFallsAsItsHull) {
    AddGround();
    MeshCollider& arch = AddMesh({{{-2, 1, -1}, {-1, 3, 1}}, {{1, 1, -1}, {2, 3, 1}}});
    RigidBody& body = arch.Object().Add<RigidBody>(RigidBodyDesc{.mass = 500, .kinematic = true});
    RunSeconds(0.5f);
    // While the arch is kinematic the ray passes between its pillars. Once it is released, the
    // hull closes the gap, and the same opening, now one lower, stops a ray.
    EXPECT_FALSE(Physics::Raycast({{0, 2, -5}, Axis::Forward}));

    body.SetKinematic(false);
    arch.SetConvex(true);
    RunSeconds(2);
    // The pillars' feet are at y = 1 in the mesh, so the body's origin ends one below the ground.
    EXPECT_NEAR(body.Position().y, -1, 0.03f);
    EXPECT_TRUE(Physics::Raycast({{0, 1, -5}, Axis::Forward}));
}

TEST_F(RigidBodyTest, FastShellsNeverPassThroughAThinWall) {
    // Without the wall, the same shells fly far past its plane; with it, each comes up against it.
    for (const bool walled : {false, true}) {
        if (walled) AddMesh({{{-50, -50, 20}, {50, 50, 20.1f}}});
        std::vector<RigidBody*> shells;
        std::vector<float> farthest;
        for (int i = 0; i < 20; ++i) {
            // A shell covers 200 * 0.02 = 4 units a step, forty times the wall's thickness. The
            // starts are spread from 0 to 3.99, nearly one full step, so that the shells reach the
            // wall at many different points of a step.
            SceneObject& shell = SceneObject::Create("Shell", {i, 0, 0.21f * i});
            shell.AddChild("Tip", {0, 0, 0.2f}).Add<CapsuleCollider>(CapsuleDesc{0.08f, 0.5f, {}, Axis::Forward});
            shells.push_back(&shell.Add<RigidBody>(RigidBodyDesc{.collisionMode = CollisionMode::Continuous}));
            shells.back()->AddForce({0, 0, 200}, ForceMode::VelocityChange);
            farthest.push_back(0);
        }
        for (int frame = 0; frame < 15; ++frame) {
            RunFrames();
            for (std::size_t i = 0; i < shells.size(); ++i) {
                // A shell may bounce back before the run ends, so its furthest point is kept to
                // show that it did reach the wall. Touching puts the origin at 20 - 0.45 = 19.55.
                farthest[i] = std::max(farthest[i], shells[i]->Position().z);
            }
        }
        for (std::size_t i = 0; i < shells.size(); ++i) {
            // The shell's nose is 0.45 ahead of its origin.
            if (walled) {
                EXPECT_LT(shells[i]->Position().z, 20) << i;
                EXPECT_GT(farthest[i], 19.4f) << i;
            } else {
                EXPECT_GT(shells[i]->Position().z, 40) << i;
            }
            shells[i]->Object().Destroy();
        }
    }
}

/// Puts its object in the way a given number of fixed updates from now.
class LateWall final : public Component {
public:
    Vec3 place;
    int updatesLeft = 0;

    void OnFixedUpdate() override {
        // Equality makes the move happen once, on the update that brings the count to zero. A
        // count that starts at 0 goes negative and the object stays put.
        if (--updatesLeft == 0) GetTransform().SetPosition(place);
    }
};

TEST_F(RigidBodyTest, APelletStopsAtAWallThatAppearsBetweenTwoStepsOfAFrame) {
    // Neighbouring sweeps share one search, which must not outlast the step that it was made for. A wall that never
    // comes lets the pellet pass where the wall would have been.
    for (const int updatesBeforeWall : {1000, 2}) {
        BoxCollider& wall = AddBlock({0, 0, -30}, {4, 4, 0.02f});
        RigidBody& pellet =
            AddCrate({0, 0, 0}, {.useGravity = false, .collisionMode = CollisionMode::Continuous}, Vec3(0.04f));
        pellet.SetVelocity({0, 0, 25});
        LateWall& late = wall.Object().Add<LateWall>();
        late.place = {0, 0, 0.8f};
        late.updatesLeft = updatesBeforeWall;
        // All four steps belong to one frame. The pellet covers 0.5 a step, so it is at 0.5 when
        // the second update puts the wall at 0.8, and the next step would take it to 1.0.
        world.RunFrame(4 * Time::PhysicsStep);
        RunSeconds(0.2f);
        if (updatesBeforeWall == 2) {
            // Its front face rests on the wall's back face, at 0.79.
            EXPECT_THAT(pellet.Position(), IsNear({0, 0, 0.77f}, 0.01f));
        } else {
            EXPECT_GT(pellet.Position().z, 5);
        }
        wall.Object().Destroy();
        pellet.Object().Destroy();
        RunFrames();
    }
}

TEST_F(RigidBodyTest, ABoxSlidesOverTheSeamsOfAMesh) {
    std::vector<Bounds> tiles;
    // The tiles lie edge to edge with their tops at y = 0, which gives a seam at every whole x.
    // With no friction, 8 units a second for 2 seconds makes 16, and a box that caught on a seam
    // would fall short or hop.
    for (int i = 0; i < 30; ++i) tiles.push_back({{i - 1, -1, -2}, {i, 0, 2}});
    AddMesh(tiles).SetMaterial({.friction = 0});
    RigidBody& body = AddCrate({0, 0.25f, 0}, {}, Vec3(0.5f));
    body.Require<Collider>().SetMaterial({.friction = 0});
    RunSeconds(0.3f);
    body.SetVelocity({8, 0, 0});
    RunSeconds(2);
    EXPECT_THAT(body.Position(), IsNear({16, 0.25f, 0}, 0.3f));
}

TEST_F(RigidBodyTest, DebrisThatAppearsInsideAWallSettlesWithoutFlyingOff) {
    AddGround();
    // The first box is the wall. The other 399 are copies of a box further back, there to make the
    // mesh large.
    std::vector<Bounds> bricks(400, {{-3, 0, 5}, {3, 3, 6}});
    bricks[0] = {{-2, 0, -0.5f}, {2, 3, 0.5f}};
    MeshCollider& wall = AddMesh(bricks);
    RunFrames();

    std::vector<RigidBody*> debris;
    for (int i = 0; i < 120; ++i) {
        // Integer division lays the crates out in a grid of 8 by 5 by 3, centred inside the wall.
        // They are 0.36 wide but 0.33 apart, so they overlap their neighbours as well.
        const Vec3 cell(i % 8 - 3.5f, i / 8 % 5 + 2, i / 40 - 1);
        debris.push_back(&AddCrate(cell * 0.33f, {.mass = 0.1f}, Vec3(0.36f)));
    }
    bricks.erase(bricks.begin());
    wall.SetMesh(BoxesMesh(bricks));
    RunSeconds(6);
    for (const RigidBody* piece : debris) {
        EXPECT_GT(piece->Position().y, 0.1f);
        EXPECT_LT(Length(piece->Position()), 4.5f);
    }
    // The ray runs just under the wall's top and ends at z = 3, short of the remaining boxes at 5,
    // so only the old wall could stop it.
    EXPECT_FALSE(Physics::Raycast({{0, 2.9f, -5}, Axis::Forward}, 8)) << "the large mesh was swapped in";
    EXPECT_EQ(Physics::Stats().awakeBodies, 0u);
}

TEST_F(RigidBodyTest, WhenAPieceOfAHeapGoesWhatLeantOnItFallsAndWhatBoreItRests) {
    AddGround();
    const RigidBodyDesc debris{.restsAlone = true};
    RigidBody& below = AddCrate({0, 0.5f, 0}, debris, {4, 1, 1});
    RigidBody& middle = AddCrate({0, 1.5f, 0}, debris);
    RigidBody& above = AddCrate({0, 2.5f, 0}, debris);
    RigidBody& beside = AddCrate({1, 1.5f, 0}, debris);
    RunSeconds(2);
    // The checks after the removal mean something only if the whole heap was asleep before it.
    for (const RigidBody* piece : {&below, &middle, &above, &beside}) ASSERT_TRUE(piece->IsSleeping());

    middle.Object().Destroy();
    // Two frames are enough to see who was woken, before anything can settle again.
    RunFrames(2);
    EXPECT_FALSE(above.IsSleeping()) << "it lay on what went";
    EXPECT_FALSE(beside.IsSleeping()) << "it touched the side of what went";
    EXPECT_TRUE(below.IsSleeping()) << "it only bore what went";
    RunSeconds(2);
    EXPECT_NEAR(above.Position().y, 1.5f, 0.05f);
}

TEST_F(JointTest, AHolderCarriesABodyAndThrowsItOnLettingGo) {
    RigidBody& holder = SceneObject::Create("Holder", {0, 5.5f, 0}).Add<RigidBody>(RigidBodyDesc{.kinematic = true});
    Joint& joint = holder.Object().Add<Joint>(JointDesc{.swingDrag = 10, .maxAcceleration = 300});
    RigidBody& crate = AddCrate({0, 5, 0}, {.mass = 300});
    // The anchor is in the crate's own space, at the middle of its top, 5 + 0.5 = 5.5, which is
    // just where the holder is.
    joint.Connect(&crate, Vec3(0, 0.5f, 0));
    RunSeconds(2);
    for (int step = 0; step < 100; ++step) {
        holder.MoveTo(holder.Position() + Vec3(0.1f, 0, 0));
        RunFrames();
    }
    EXPECT_THAT(crate.Position(), IsNear({10, 5, 0}, 0.1f));

    joint.Connect(nullptr);
    RunSeconds(1);
    // The holder moved 0.1 a step, or 5 units a second. Let go at x = 10, the crate keeps that
    // speed for a second and falls about 5 on the way.
    EXPECT_THAT(crate.Position(), IsNear({15, 0, 0}, 0.4f));
}

TEST_F(JointTest, LimitsHoldInTheirOwnSenseUntilTheJointBreaks) {
    RigidBody& post = AddCrate({0, 5, 0}, {.kinematic = true});
    RigidBody& arm = AddCrate({0, 5, 0.9f}, {.mass = 3});
    // The anchor, 0.9 behind the arm's centre, lies at the centre of the post, so the arm swings
    // about that point. Its weight turns it towards positive x, where the limit is 40; limits
    // taken in the opposite sense would stop it at 5.
    Joint& joint = arm.Object().Add<Joint>(JointDesc{
        .connectedBody = post, .anchor = {0, 0, -0.9f}, .limits = {{{-5, 0, 0}, {40, 0, 0}}}, .frictionTorque = 2});
    RunSeconds(3);
    EXPECT_NEAR(arm.Rotation().EulerAngles().x, 40, 2);

    // With a break force of 0 the load of the hanging arm is enough to part the joint, and the arm
    // drops out of reach of its limits.
    joint.SetBreakForce(0);
    RunSeconds(2);
    EXPECT_TRUE(joint.IsBroken());
    EXPECT_LT(arm.Position().y, 0);
}

}  // namespace
}  // namespace Rubbleyard
