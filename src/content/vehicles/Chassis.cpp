/*
 * Assembles what every drivable vehicle shares on one root object, measuring from the named marks
 * of its model instead of from numbers for each vehicle. `BuildChassis` makes the breakable body
 * first, then shapes its colliders, fills in the vehicle's camera and wreck effects, and ends with
 * the wheels and the driving component. It returns that component, whose wheel colliders callers
 * use to place their own parts. The hint and the sounds are separate helpers that callers also use
 * directly.
 */
#include "content/vehicles/Chassis.h"

#include "content/effects/Effects.h"
#include "content/effects/Explosions.h"
#include "content/voxels/Breakable.h"
#include "content/voxels/PlainModel.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Time.h"
#include "game/core/Layers.h"
#include "game/vehicles/VarduneCarController.h"
#include "game/weapons/InteractiveCollider.h"

namespace Rubbleyard {
namespace {

/// Enough for a kerb and the foot of a ramp.
constexpr float GroundClearance = 0.3f;
/// Far lower than a real one's, which is what keeps a car on its wheels.
constexpr float CenterOfMassHeight = 0.18f;
// No friction, so that the body slides along a wall it touches. Grip on the road comes from the
// wheels' own friction settings.
constexpr PhysicsMaterial Paintwork{.friction = 0, .bounciness = 0.1f};
/// From the speed of a crash to its strength: a car survives a handful at full speed.
constexpr float CrashDamage = 0.07f;
/// A little more grip at the rear, so that a car at its limit runs wide rather than spins.
constexpr float RearGrip = 1.06f;
/// The brakes must beat the motor, which goes on pulling when the thumb slides straight to the other pedal.
constexpr float BrakingShare = 2.6f;
constexpr int Coasting = 4;
// What the wheels roll on and also what the camera's boom is given to collide with.
constexpr LayerMask Scenery{Layers::Default, Layers::Ground};

class Hovering final : public Component {
public:
    void OnUpdate() override {
        // The pose follows from the clock alone, so hints bob and turn in step with each other. A
        // full turn takes 360 / 90 = 4 s.
        const auto now = static_cast<float>(Time::Now());
        GetTransform().SetLocalPose({0, Bob * std::sin(now * BobRate), 0}, Quat::Euler(0, now * TurnRate, 0));
    }

private:
    static constexpr float Bob = 0.08f;
    static constexpr float BobRate = 3;
    static constexpr float TurnRate = 90;
};

/// A box for the body, clear of the ground, and one for the cabin.
void ShapeColliders(SceneObject& root, const ModelInfo& info) {
    // Each mark does several jobs: `x` is half the width and `y` the height of its box, and the
    // two `z` values are the ends of the cabin, with the roof's the lesser. The belt must be
    // higher than `GroundClearance`, or the body's box turns inside out.
    const Vec3 belt = info.Mark("Belt");
    const Vec3 roof = info.Mark("Roof");
    const Bounds body{{-belt.x, GroundClearance, info.bounds.min.z}, {belt.x, belt.y, info.bounds.max.z}};
    const Bounds cabin{{-roof.x, belt.y, roof.z}, {roof.x, roof.y, belt.z}};
    root.Require<BoxCollider>().SetBox(body.Size(), body.Center());
    root.Add<BoxCollider>(cabin.Size(), cabin.Center());
    for (Collider* collider : root.GetAll<Collider>()) collider->SetMaterial(Paintwork);
}

WheelCollider& AddWheel(SceneObject& root, const Vec3& hub, float grip) {
    auto& wheel = root.AddChild("WheelCollider", hub).Add<WheelCollider>();
    // The origin is on the ground, so a hub's height is also the wheel's radius: a hub at 0.4 m
    // gives a wheel that just reaches down to 0.
    wheel.radius = hub.y;
    wheel.sidewaysFriction = {.extremumSlip = 0.2f, .asymptoteSlip = 1.2f, .asymptoteValue = 0.85f, .stiffness = grip};
    wheel.groundLayers = Scenery;
    return wheel;
}

VarduneCarController& AddDriving(SceneObject& root, const ChassisDesc& desc) {
    // The hub marks are those of the right side. Multiplying by this flips only `x`, so a hub at
    // {0.8, 0.4, 1.3} gives a left one at {-0.8, 0.4, 1.3}.
    constexpr Vec3 ToLeft{-1, 1, 1};
    const Vec3 front = InfoOf(desc.model).Mark("FrontHub");
    const Vec3 rear = InfoOf(desc.model).Mark("RearHub");
    // Force is mass times acceleration, shared by four wheels, and torque is force times radius.
    // With 1000 kg, 7 m/s² and a radius of 0.4 m that is 1000 * 7 * 0.4 / 4 = 700 Nm a wheel.
    const float torque = desc.acceleration * desc.mass * front.y / 4;

    auto& driver = root.Add<VarduneCarController>();
    driver.frontLeftCollider = AddWheel(root, front * ToLeft, desc.grip);
    driver.frontRightCollider = AddWheel(root, front, desc.grip);
    driver.rearLeftCollider = AddWheel(root, rear * ToLeft, desc.grip * RearGrip);
    driver.rearRightCollider = AddWheel(root, rear, desc.grip * RearGrip);
    driver.maxSpeed = desc.maxSpeed;
    // Whole-number division: 65 gives 32.
    driver.maxReverseSpeed = desc.maxSpeed / 2;
    // The controller takes whole multiples, so the real torque is the nearest step to the one
    // asked for, and small changes of acceleration may have no effect.
    driver.accelerationMultiplier = static_cast<int>(std::lround(torque / VarduneCarController::TorquePerMultiplier));
    driver.brakeForce = static_cast<int>(torque * BrakingShare);
    driver.maxSteeringAngle = desc.steeringAngle;
    driver.decelerationMultiplier = Coasting;
    driver.bodyMassCenter = {0, CenterOfMassHeight, 0};
    driver.useUI = driver.useSounds = true;
    driver.carEngineSound = AddVehicleSound(root, desc.model + "Engine", true);
    return driver;
}

Template<VirtualCamera> ChaseCamera(const ThirdPersonFollow& boom) {
    // `boom` is captured by value, because the template is instantiated after this function has
    // returned.
    return {"VehicleCamera", [boom](SceneObject& root) -> VirtualCamera& {
                auto& camera = root.Add<VirtualCamera>();
                camera.fieldOfView = 65;
                camera.thirdPerson = boom;
                return camera;
            }};
}

}  // namespace

VarduneCarController& BuildChassis(VoxelVehicle& vehicle, const ChassisDesc& desc) {
    SceneObject& root = vehicle.Object();
    const ModelInfo& info = InfoOf(desc.model);
    // Comes first, as the code below needs the body's voxel object and shapes the colliders of the
    // same root.
    InteractiveCollider& body = MakeHardBody(root, {desc.model, desc.level, desc.mass});
    body.collisionScale = CrashDamage;
    ShapeColliders(root, info);

    vehicle.objectName = desc.model;
    vehicle.interact = Interaction::Car;
    vehicle.mainVoxelObject = body.m_VoxObject;
    const Vec3 roof{0, info.Mark("Roof").y, 0};
    vehicle.cameraTarget = root.AddChild("CameraTarget", roof).GetTransform();
    // The target is at roof height but the height asked for is above the ground, so the roof is
    // taken off: 3 m over a roof of 1.4 m leaves an offset of 1.6 m.
    vehicle.cameraTemplate = ChaseCamera({desc.cameraDistance, {0, desc.cameraHeight - roof.y, 0}, Scenery});

    const Vec3 bonnet{0, info.Mark("Belt").y, info.Mark("FrontHub").z};
    vehicle.destroyedEffects = {Effects::AddExplosion(root, Effects::BlastSize::Small, roof / 2.0f),
                                Effects::AddWreckFire(root, bonnet)};
    vehicle.destroySound = AddVehicleSound(root, "Wreck", false);
    return AddDriving(root, desc);
}

SceneObject& AddDriveHint(SceneObject& root, const ChassisDesc& desc) {
    constexpr float Gap = 0.45f;
    SceneObject& hint = root.AddChild("Hint", {0, InfoOf(desc.model).Mark("Roof").y + Gap, 0});
    // The motion is on the model, not on "Hint", because `Hovering` overwrites the local position
    // and would drop the marker from above the roof to the vehicle's origin.
    AddModel(hint, "DriveHint").Add<Hovering>();
    return hint;
}

AudioSource& AddVehicleSound(SceneObject& root, const std::string& name, bool loop) {
    auto& source = root.Add<AudioSource>();
    source.clip = {"Sounds/" + name + ".wav"};
    source.loop = loop;
    source.is3D = true;
    return source;
}

}  // namespace Rubbleyard
