/*
 * Drives the look control with three simulated touches and checks, for each mode, which of them
 * turn the camera eye below the body. Every finger moves by its own number, so the angle tells
 * which fingers were counted: 2 or 4 for one finger, 6 for both.
 */
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/player/CameraLook.h"
#include "support/WorldTest.h"

namespace Rubbleyard {

namespace {

using Quellmark::Orvanel::CameraLook;

TEST_F(WorldTest, CameraLookFollowsTheFingersThatItsModeChooses) {
    Use<UiSystem>();
    SceneObject& body = SceneObject::Create("body");
    SceneObject& eye = body.AddChild("eye");
    eye.SetTag(Tags::MainCamera);
    eye.Add<Camera>();
    auto& look = body.Add<CameraLook>();
    // Cancels the length of a step, so that a finger that moves by one unit turns the view by one
    // degree.
    look.m_Sensitivity = Vec2(1 / Time::PhysicsStep);

    // One finger on the left half, which never steers, and two on the right. Each moves by its own number.
    Input& input = Use<Input>();
    std::map<int, Vec2> fingers{{1, {100, 100}}, {2, {700, 100}}, {4, {900, 100}}};
    for (const auto& [finger, position] : fingers) input.FingerDown(finger, position);
    RunFrames();
    for (const auto& [mode, degrees] : {std::pair(2, 2), std::pair(1, 4), std::pair(0, 6)}) {
        look.SetMode(mode);
        look.OnChangeSettings();
        const Vec3 before = eye.GetTransform().Rotation().EulerAngles();
        // The move is added to the stored position, so the next mode goes on from where the
        // fingers are now.
        for (auto& [finger, position] : fingers) input.FingerMove(finger, position += static_cast<float>(finger));
        RunFrames();
        EXPECT_THAT(eye.GetTransform().Rotation().EulerAngles() - before, IsNear(Vec3(degrees, degrees, 0), 0.01f));
    }
}

}  // namespace

}  // namespace Rubbleyard
