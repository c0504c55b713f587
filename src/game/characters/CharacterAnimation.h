#pragma once

#include <cstddef>
#include <string_view>

#include "engine/animation/AnimationClip.h"

/// The names that a character's code and its animator controller share.
namespace Rubbleyard::CharacterAnimation {

inline constexpr std::size_t BodyLayer = 0;
/// The trunk, head and arms, while they handle a weapon.
inline constexpr std::size_t WeaponLayer = 1;

namespace Parameter {
inline constexpr std::string_view IsControlling = "IsControlling";
inline constexpr std::string_view Speed = "Speed";
inline constexpr std::string_view MotionSpeed = "MotionSpeed";
inline constexpr std::string_view Grounded = "Grounded";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view FreeFall = "FreeFall";
inline constexpr std::string_view Dragging = "Dragging";
inline constexpr std::string_view Attack = "Attack";
/// The hand holds a weapon that is carried at the ready.
inline constexpr std::string_view Armed = "Armed";
inline constexpr std::string_view Firing = "Firing";
}  // namespace Parameter

namespace State {
inline constexpr std::string_view Falling = "Falling";
inline constexpr std::string_view Fall = "Fall";
inline constexpr std::string_view GetUpBack = "GetUpBack";
inline constexpr std::string_view GetUpFace = "GetUpFace";
inline constexpr std::string_view Hold = "Hold";
inline constexpr std::string_view HoldAttack = "HoldAttack";
inline constexpr std::string_view Loop = "Loop";
inline constexpr std::string_view Reload = "Reload";
}  // namespace State

/// The clips in whose place a weapon puts its own.
namespace BaseClip {
inline constexpr std::string_view RifleAim = "Rifle_Aim";
inline constexpr std::string_view RifleAttack = "Rifle_Attack";
inline constexpr std::string_view ThrowHold = "Throw_Hold";
inline constexpr std::string_view ThrowAttack = "Throw_Attack";
inline constexpr std::string_view Punching = "Punching";
}  // namespace BaseClip

/// Each reaches the weapon holder's operation of the same name.
namespace Cue {
inline constexpr ClipEvent OnPreparingCompleted{"OnPreparingCompleted"};
inline constexpr ClipEvent AttackStart{"AttackStart"};
inline constexpr ClipEvent AttackEnd{"AttackEnd"};
inline constexpr ClipEvent AttackTrigger{"AttackTrigger"};
inline constexpr ClipEvent SetAttackLoop{"SetAttackLoop"};
inline constexpr ClipEvent SetAttackUnLoop{"SetAttackUnLoop"};
inline constexpr ClipEvent SetHold{"SetHold"};
inline constexpr ClipEvent SetUnHold{"SetUnHold"};
}  // namespace Cue

}  // namespace Rubbleyard::CharacterAnimation
