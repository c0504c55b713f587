#pragma once

#include "content/effects/Explosions.h"
#include "engine/physics/RigidBody.h"
#include "game/weapons/explosives/ExploisionObject.h"

namespace Rubbleyard {

/// Gives a blast the reach, power, sound and look of its size. A small one leaves metal standing, and only a large one
/// opens a vault.
void FitBlast(ExploisionObject& blast, Effects::BlastSize size);

/// Makes `root` a rocket or shell that flies straight along the velocity it is given, explodes at the first thing it
/// touches, and is removed if it meets nothing. The caller adds what is seen of it.
RigidBody& MakeShell(SceneObject& root, Effects::BlastSize size);

}  // namespace Rubbleyard
