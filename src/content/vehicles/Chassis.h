#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "game/core/MaterialLevel.h"
#include "game/vehicles/VoxelVehicle.h"

namespace Rubbleyard {

struct ChassisDesc {
    /// The body's model, and the start of the engine sound's name.
    std::string model;
    MaterialLevel level = MaterialLevel::plaster;
    float mass = 1000;
    /// Kilometres an hour.
    int maxSpeed = 70;
    /// Metres a second squared.
    float acceleration = 7;
    int steeringAngle = 30;
    /// The most that the tyres hold sideways, in g.
    float grip = 2;
    /// How far behind and how high above the ground the camera is when it looks level.
    float cameraDistance = 8;
    float cameraHeight = 3;
};

/// Gives the vehicle's root all that cars and tanks have in common: a body that breaks, four sprung wheels that are not
/// shown, the driving component, the camera and what a wreck shows and sounds like.
VarduneCarController& BuildChassis(VoxelVehicle& vehicle, const ChassisDesc& desc);

/// The marker that hovers over a free vehicle.
SceneObject& AddDriveHint(SceneObject& root, const ChassisDesc& desc);

/// A sound that comes from the vehicle.
AudioSource& AddVehicleSound(SceneObject& root, const std::string& name, bool loop);

}  // namespace Rubbleyard
