#pragma once

#include "game/player/CameraFreelookController.h"

namespace Rubbleyard {

/// How the socket of melee weapons is tilted.
inline constexpr float RaisedBladePitch = -60;

/// Adds the first-person arms below the rig's head, and gives the rig their animator and its weapon holder their
/// sockets.
SceneObject& AddArms(SceneObject& head, CameraFreelookController& rig);

}  // namespace Rubbleyard
