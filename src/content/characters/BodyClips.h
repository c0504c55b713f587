#pragma once

#include "engine/animation/AnimationClip.h"

/// How a character moves as a whole.
namespace Rubbleyard::BodyClips {

/// The speeds, in metres a second, at which the gaits' feet keep pace with the ground.
inline constexpr float WalkSpeed = 2;
inline constexpr float RunSpeed = 5.335f;
inline constexpr float SprintSpeed = 10;

/// How far one step carries a character that moves at `speed`, as the gaits have it: from a walk's short steps to a
/// sprint's long ones.
float StepLength(float speed);

SharedClip Idle();
SharedClip Walk();
SharedClip Run();
SharedClip Sprint();
SharedClip Jump();
SharedClip InAir();
SharedClip Land();
/// Kicks and waves, for a character that dangles from a finger.
SharedClip Flail();
/// Shields the head, for one that is knocked over.
SharedClip Topple();
/// Starts with the feet ahead of the hips.
SharedClip GetUpBack();
/// Starts with the head ahead of the hips.
SharedClip GetUpFace();

}  // namespace Rubbleyard::BodyClips
