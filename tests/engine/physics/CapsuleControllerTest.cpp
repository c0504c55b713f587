/*
 * Walks a capsule over steps and slopes, out of solids and from under a load, and checks where it
 * ends up. A test places its obstacles and then calls WalkFrom, which puts the one walker at a
 * start and moves it for 100 frames. Obstacles stay for the rest of a test, so separate cases
 * stand well apart.
 */
#include "PhysicsTest.h"
#include "engine/physics/CapsuleController.h"

namespace Rubbleyard {
namespace {

class CapsuleControllerTest : public PhysicsTest {
protected:
    CapsuleControllerTest() { AddGround(); }

    /// Where a walker ends up after two seconds at `velocity`, pressed to the ground.
    Vec3 WalkFrom(const Vec3& start, const Vec3& velocity) {
        walker.GetTransform().SetPosition(start);
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames();
            walker.Move((velocity + Vec3(0, -2, 0)) * Time::PhysicsStep);
        }
        return walker.GetTransform().Position();
    }

    CapsuleController& walker = SceneObject::Create("Walker").Add<CapsuleController>();
};

TEST_F(CapsuleControllerTest, ClimbsLowStepsAndSlidesAlongHighOnes) {
    AddMesh({{{-2, 0, 2}, {2, 0.25f, 20}}, {{-2, 0, 3}, {2, 0.5f, 20}}, {{8, 0, 2}, {20, 0.5f, 20}}});
    // Two steps of 0.25 are climbed at full speed: 3 m/s for 2 s is 6 m.
    EXPECT_THAT(WalkFrom({}, {0, 0, 3}), IsNear({0, 0.5f, 6}, 0.2f));
    EXPECT_TRUE(walker.IsGrounded());

    // A single step of 0.5 stops it short of z = 2, while its sideways speed still takes it from
    // 10 to 12.
    EXPECT_THAT(WalkFrom({10, 0, 0}, {1, 0, 3}), IsNear({12, 0, 1.65f}, 0.05f));
    EXPECT_THAT(walker.Velocity(), IsNear({1, 0, 0}, 0.02f));

    // Sinking at 2 m/s, it is still about 5 m up at the end.
    WalkFrom({0, 9, 0}, {});
    EXPECT_FALSE(walker.IsGrounded());
}

TEST_F(CapsuleControllerTest, WalksUpGentleSlopesOnly) {
    AddBlock({0, 0, 2}, {4, 0.1f, 20}).GetTransform().SetRotation(Quat::Euler(-30, 0, 0));
    AddBlock({10, 0, 2}, {4, 0.1f, 20}).GetTransform().SetRotation(Quat::Euler(-60, 0, 0));
    EXPECT_GT(WalkFrom({}, {0, 0, 3}).y, 1.5f);
    EXPECT_LT(WalkFrom({10, 0, 0}, {0, 0, 3}).y, 0.1f);
}

TEST_F(CapsuleControllerTest, GetsOutOfWhatItStartsInAndIgnoresWhatItsLayerDoes) {
    constexpr Layer Rubble = 11;
    Physics::SetLayerRule(Layers::Default, Rubble, LayerRule::Ignore);
    AddBlock({0, 1, 2}, Vec3(2)).Object().SetLayer(Rubble);
    walker.Object().AddChild("Held", {0, 1, 0.5f}).Add<BoxCollider>();
    // It starts half a metre down in the ground, and neither the block of the ignored layer nor
    // the box it carries holds it up.
    EXPECT_THAT(WalkFrom({0, -0.5f, 0}, {0, 0, 2}), IsNear({0, 0, 4}, 0.05f));

    AddBlock({20, 2, 0}, Vec3(4));
    // The block ends at x = 22, the nearest way out, and the thin wall below at 30.25. Both times
    // the walker's middle comes to rest 0.36 beyond.
    EXPECT_THAT(WalkFrom({21.5f, 0.3f, 0}, {}), IsNear({22.36f, 0, 0}, 0.05f));
    AddMesh({{{30, 0, -5}, {30.25f, 3, 5}}});
    EXPECT_THAT(WalkFrom({30.2f, 0, 0}, {}), IsNear({30.61f, 0, 0}, 0.05f));
}

TEST_F(CapsuleControllerTest, IsNotPressedThroughTheFloorAndCanWalkOutFromUnderALoad) {
    // The underside of this block is at 0.3, so the walker is stuck in it from the start.
    AddBlock({0, 1.6f, 0}, {5, 2.6f, 5});
    EXPECT_NEAR(WalkFrom({0, 0.02f, 0}, {}).y, 0, 0.05f);
    EXPECT_GT(WalkFrom({0, 0.02f, 0}, {0, 0, 3}).z, 4);
}

}  // namespace
}  // namespace Rubbleyard
