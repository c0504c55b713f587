#pragma once

#include "engine/scene/Layer.h"

namespace Rubbleyard {

/// Buildings, props, loose weapons, vehicles and the rubble that comes off them are on the default layer.
namespace Layers {
/// The ground and what is as fixed as the ground.
inline constexpr Layer Ground = 3;
/// The capsule of the first-person rig.
inline constexpr Layer Player = 6;
/// Ragdoll limbs: what taps, the centre probe and flames hit.
inline constexpr Layer Limb = 7;
/// The colliders of voxel body parts: what bullets, blades and blasts hit.
inline constexpr Layer BodyPart = 8;
/// What the first-person weapon camera draws.
inline constexpr Layer FirstPersonWeapon = 9;
/// Every laser blade.
inline constexpr Layer LaserSword = 10;
/// The capsule of a possessed character.
inline constexpr Layer CharacterCapsule = 12;
/// Rockets and shells in flight.
inline constexpr Layer Shell = 13;
}  // namespace Layers

namespace Tags {
/// A weapon's collider that holding and releasing never switch.
inline constexpr Tag Trigger{"trigger"};
/// The root of a weapon that an AI may pick up.
inline constexpr Tag Weapone{"Weapone"};
/// What the AI may target, and what collects reward pickups.
inline constexpr Tag Character{"Character"};
/// What a laser blade cuts.
inline constexpr Tag Player{"Player"};
/// Ground that projectiles mark without damage.
inline constexpr Tag GroundModel{"GroundModel"};
/// A control on which a finger that steers the view may start.
inline constexpr Tag AttackButton{"attack_button"};
}  // namespace Tags

}  // namespace Rubbleyard
