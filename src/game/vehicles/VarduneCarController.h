#pragma once

#include <array>

#include "engine/physics/WheelCollider.h"
#include "game/vehicles/VarduneTouchInput.h"

namespace Rubbleyard {

class AudioSource;
class ParticleSystem;
class TrailRenderer;
class UiText;

/// Drives the four wheels of the body beside it from five touch buttons. Speeds are km/h and angles degrees.
class VarduneCarController final : public Component {
public:
    /// Newton metres.
    static constexpr float TorquePerMultiplier = 50;

    int maxSpeed = 90;
    int maxReverseSpeed = 45;
    /// Each wheel's drive torque, in steps of `TorquePerMultiplier`.
    int accelerationMultiplier = 2;
    int maxSteeringAngle = 27;
    float steeringSpeed = 0.5f;
    /// Each wheel's brake torque.
    int brakeForce = 350;
    /// How briskly the car coasts to rest.
    int decelerationMultiplier = 2;
    /// How many times further the tyres slide under the handbrake before they grip.
    int handbrakeDriftMultiplier = 5;
    Vec3 bodyMassCenter;

    Ref<SceneObject> frontLeftMesh;
    Ref<WheelCollider> frontLeftCollider;
    Ref<SceneObject> frontRightMesh;
    Ref<WheelCollider> frontRightCollider;
    Ref<SceneObject> rearLeftMesh;
    Ref<WheelCollider> rearLeftCollider;
    Ref<SceneObject> rearRightMesh;
    Ref<WheelCollider> rearRightCollider;

    // Any of the effects, the text and the sounds may be absent.
    bool useEffects = false;
    Ref<ParticleSystem> RLWParticleSystem;
    Ref<ParticleSystem> RRWParticleSystem;
    Ref<TrailRenderer> RLWTireSkid;
    Ref<TrailRenderer> RRWTireSkid;
    bool useUI = false;
    Ref<UiText> carSpeedText;
    bool useSounds = false;
    Ref<AudioSource> carEngineSound;
    Ref<AudioSource> tireScreechSound;

    bool useTouchControls = false;
    Ref<SceneObject> throttleButton;
    Ref<SceneObject> reverseButton;
    Ref<SceneObject> turnRightButton;
    Ref<SceneObject> turnLeftButton;
    Ref<SceneObject> handbrakeButton;
    // Found by `SetupControl`. One that is gone reads as released.
    Ref<VarduneTouchInput> throttleVTI;
    Ref<VarduneTouchInput> reverseVTI;
    Ref<VarduneTouchInput> turnRightVTI;
    Ref<VarduneTouchInput> turnLeftVTI;
    Ref<VarduneTouchInput> handbrakeVTI;

    /// By the front left wheel; negative backwards.
    float carSpeed = 0;
    bool isDrifting = false;
    bool isTractionLocked = false;
    /// For a tank: how fast the right (x) and the left (y) track run.
    Vec2 turning;

    /// Takes the five buttons into use, or warns if one is missing.
    void SetupControl();
    /// A car has nothing to shoot with.
    void Shoot() {}

    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr std::size_t WheelCount = 4;

    std::array<WheelCollider*, WheelCount> Wheels() const;
    void ReadButtons();

    void GoForward() { Drive(1, maxSpeed); }
    void GoReverse() { Drive(-1, maxReverseSpeed); }
    void Drive(float direction, int speedLimit);
    void ThrottleOff();
    void Brakes();
    void DecelerateCar();

    void TurnLeft();
    void TurnRight();
    void ResetSteeringAngle();
    void MoveSteeringAxis(float target);
    void SteerWheels();

    void Handbrake();
    void RecoverTraction();
    /// Moves each tyre's peak of grip to `factor` times its base.
    void LoosenTyres(float factor);
    void CheckDrift();

    void AnimateWheelMeshes();
    void DriftCarPS();
    void CarSpeedUI();
    void CarSounds();

    Ref<RigidBody> carRigidbody;
    float initialCarEngineSoundPitch = 1;
    /// From -1 for left or reverse to 1.
    float steeringAxis = 0;
    float throttleAxis = 0;
    /// From 0 to 1.
    float driftingAxis = 0;
    /// Metres a second in the car's frame.
    float localVelocityZ = 0;
    float localVelocityX = 0;
    bool deceleratingCar = false;
    bool touchControlsSetup = false;
    std::array<float, WheelCount> baseExtremumSlips{};
};

}  // namespace Rubbleyard
