#pragma once

#include "game/demos/Demo_Weapon.h"

/// What the walker of the voxel demonstration holds. Each is a new child of the camera.
namespace Rubbleyard::VoxelDemoItems {

Kelmora::Demo_Weapon& AddBomb(Camera& camera);
/// Far stronger than the bomb.
Kelmora::Demo_Weapon& AddKeg(Camera& camera);
/// Knocks on what it is swung at, and harms nothing.
Kelmora::Demo_Weapon& AddMallet(Camera& camera);

}  // namespace Rubbleyard::VoxelDemoItems
