#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Rubbleyard {

class SceneObject;

struct PlaySceneDesc {
    /// Where the player's feet may start and respawn; at least one.
    std::vector<Vec3> respawnPoints{Vec3()};
    /// Which way the player faces at first, in degrees.
    float yaw = 0;
};

/// Makes all that a map needs besides its world: the sun, the cameras, the managers, the player and the HUD.
/// Call it from a scene's builder.
void BuildPlayScene(const PlaySceneDesc& desc);

// The parts of that which a scene without the managers needs too.
void SetLayerRules();
/// Returns the camera's object.
SceneObject& CreateCameraAndSun();

}  // namespace Rubbleyard
