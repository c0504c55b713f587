/*
 * Builds the smallest object tree on which the blade tests can run a `LaserSword`.
 */
#pragma once

#include "engine/physics/RigidBody.h"
#include "game/blade/LaserSword.h"

namespace Rubbleyard::Tavrensk {

/// A bare blade, one metre long and upright.
inline LaserSword& AddBlade(SceneObject& object) {
    SceneObject& laser = object.AddChild("Laser");
    laser.SetTag(Tags::Trigger);
    laser.Add<LaserCollider>();
    // Centred at 0.5 and 1.1 high, the trigger reaches 0.05 past both ends of the blade.
    laser.Add<BoxCollider>(Vec3(0.1f, 1.1f, 0.1f), Vec3(0, 0.5f, 0)).SetTrigger(true);
    SceneObject& rig = laser.AddChild("rig");
    rig.AddChild("Bone03");
    rig.AddChild("origin", Axis::Up);
    return object.Add<LaserSword>();
}

}  // namespace Rubbleyard::Tavrensk
