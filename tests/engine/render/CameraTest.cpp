/*
 * Checks how a camera maps between screen and world, and how a rig on the same object moves it to
 * the virtual camera in charge. The tests with views place them, run frames so that the rig can
 * act, then read the camera's own transform. The projection test poses the camera by hand and runs
 * no frames, so the rig does not come into it.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Display.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

class CameraTest : public WorldTest {
protected:
    static VirtualCamera& AddView(const Vec3& position, int priority) {
        auto& view = SceneObject::Create("View", position).Add<VirtualCamera>();
        view.priority = priority;
        return view;
    }

    Vec3 Eye() const { return camera.GetTransform().Position(); }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    CameraRig& rig = camera.Object().Add<CameraRig>();
};

TEST_F(CameraTest, ScreenPositionsAreWindowPixelsFromTheBottomLeftWhateverTheResolution) {
    Use<Display>().SetWindowSize({200, 100});
    Use<Display>().SetResolution({50, 50});
    camera.fieldOfView = 90;
    camera.GetTransform().SetPose({0, 1, 0}, Quat::Euler(0, 90, 0));

    // Facing +x from y = 1, a 90 degree view reaches 3 up at depth 3, and the 2:1 window doubles
    // that to 6 sideways, towards -z.
    const Vec3 topRight(3, 4, -6);
    EXPECT_THAT(camera.ScreenToWorld({200, 100}, 3), IsNear(topRight));
    EXPECT_THAT(camera.WorldToScreen(topRight), IsNear({200, 100, 3}, 1e-3f));
    EXPECT_THAT(camera.ScreenRay({200, 100}).direction, IsNear(Normalized(topRight - Eye())));
    EXPECT_LT(camera.WorldToScreen({-1, 1, 0}).z, 0);
}

TEST_F(CameraTest, RigCutsToTheFirstViewAndBlendsToTheNextEvenIfTheFirstIsDestroyed) {
    VirtualCamera& first = AddView({10, 0, 0}, 0);
    RunFrames();
    EXPECT_THAT(Eye(), IsNear({10, 0, 0}));

    AddView({20, 0, 0}, 1).fieldOfView = 30;
    // Has a lower priority than the view at 20, so it must not draw the eye away.
    AddView({-50, 0, 0}, 0);
    first.Object().Destroy();
    RunSeconds(rig.blendTime / 2);
    EXPECT_NEAR(Eye().x, 15, 1);
    RunSeconds(rig.blendTime);
    EXPECT_THAT(Eye(), IsNear({20, 0, 0}));
    EXPECT_EQ(camera.fieldOfView, 30);
}

TEST_F(CameraTest, ViewThatFollowsAndLooksAtOnePointTakesItsRotation) {
    SceneObject& head = SceneObject::Create("Head", {1, 2, 3}, Quat::Euler(20, 70, 0));
    VirtualCamera& view = AddView({}, 0);
    // No direction leads from a point to itself, so the rotation has to come from the target.
    view.follow = view.lookAt = head.GetTransform();
    RunFrames();
    EXPECT_THAT(Eye(), IsNear({1, 2, 3}));
    EXPECT_THAT(camera.GetTransform().Forward(), IsNear(head.GetTransform().Forward()));
}

TEST_F(CameraTest, ThirdPersonViewStaysInFrontOfAWallAndIgnoresItsOwnTarget) {
    SceneObject& target = SceneObject::Create("Target");
    // Lies between target and eye, and would stop the view short if the target's children counted
    // as obstacles.
    target.AddChild("Backpack", {0, 0, -1}).Add<BoxCollider>();
    SceneObject& wall = SceneObject::Create("Wall", {0, 0, -3.5f});
    // 1 thick around z = -3.5, so the near face is at -3 and the eye stops 0.2 before it.
    wall.Add<BoxCollider>(Vec3(9, 9, 1));
    VirtualCamera& view = AddView({}, 0);
    view.follow = target.GetTransform();
    view.thirdPerson = ThirdPersonFollow{.obstacles = LayerMask::All()};
    RunFrames();
    EXPECT_THAT(Eye(), IsNear({0, 0, -2.8f}, 0.05f));

    wall.Destroy();
    RunSeconds(1);
    EXPECT_THAT(Eye(), IsNear({0, 0, -4}));
}

}  // namespace
}  // namespace Rubbleyard
