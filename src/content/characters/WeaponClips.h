#pragma once

#include "engine/animation/AnimationClip.h"

/// How a character handles a weapon: the clips for a weapon's `tps_preparing` and `tps_attack`.
namespace Rubbleyard::WeaponClips {

// For `ATMode::Arm` with `useIK`. The aim is held whenever the gun is, and the attack loops while it fires.

/// Both hands, at the shoulder. The left one is about 0.28 m ahead of the grip.
SharedClip RifleAim();
SharedClip RifleAttack();
/// One hand, at arm's length.
SharedClip PistolAim();
SharedClip PistolAttack();
/// Both hands, from the hip.
SharedClip HeavyAim();
SharedClip HeavyAttack();

// For `ATMode::Hold`.

SharedClip ThrowHold();
/// Lasts 0.6 s. `AttackTrigger` comes as the fist points ahead and 30 degrees up, and `AttackEnd` after the
/// follow-through.
SharedClip ThrowAttack();

// For `ATMode::Loop`. A cycle that has begun is played to its end.

/// A downward blow every 0.8 s, between `AttackStart` and `AttackEnd`.
SharedClip MeleeSwing();
/// A level cut every 0.6 s, between `AttackStart` and `AttackEnd`.
SharedClip MeleeSlash();
/// Thrusts the blade forward and back, so that it keeps making new contacts.
SharedClip Chainsaw();
SharedClip Punching();

/// Ends just before the holder refills the gun.
SharedClip Reload();

}  // namespace Rubbleyard::WeaponClips
