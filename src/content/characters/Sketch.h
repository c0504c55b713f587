#pragma once

#include <initializer_list>

#include "engine/animation/AnimationClip.h"

/// Character clips are sketched by where the hips, hands and feet go; `Bake` works out the knees and elbows, which
/// keeps feet planted and hands on their weapon. Places are in metres in the figure's space, and angles in degrees.
namespace Rubbleyard::Sketch {

enum Side { Left, Right };

/// The sign of x on that side.
constexpr float Sign(Side side) {
    return side == Left ? -1 : 1;
}

/// The ankle's height when the sole is on the ground, and how far each foot stands from the middle.
inline constexpr float AnkleHeight = 0.135f;
inline constexpr float FootSpread = 0.135f;

/// The hips' offset from standing, and their turn. Positive pitch leans forward.
KeyPose Pelvis(const Vec3& offset, float pitch = 0, float yaw = 0, float roll = 0);
/// Relative to the hips.
KeyPose Chest(float pitch, float yaw = 0, float roll = 0);
/// Relative to the chest.
KeyPose Gaze(float pitch, float yaw = 0, float roll = 0);
/// Positive pitch points the toes down.
KeyPose Foot(Side side, const Vec3& ankle, float pitch = 0, float yaw = 0);
/// A foot flat on the ground, `forward` of the hips.
KeyPose Planted(Side side, float forward = 0);

// Throughout one clip, an arm is posed by only one of the following four.

/// A free arm: raised forward, spread outward, and bent at the elbow.
KeyPose Arm(Side side, float raise, float spread, float bend);
/// A fist at a place, with a straight wrist.
KeyPose Reach(Side side, const Vec3& place);
/// A fist at a place, turned as a gun in it points.
KeyPose Grip(Side side, const Vec3& place, float pitch = 0, float yaw = 0, float roll = 0);
/// The right fist at a place, turned as a haft in it points.
KeyPose Wield(const Vec3& place, float pitch, float yaw = 0);

KeyPose Join(std::initializer_list<KeyPose> parts);

SharedClip Bake(const ClipDesc& sketch);

}  // namespace Rubbleyard::Sketch
