/*
 * Measures the car's speed on each update, turns the held buttons into driving, steering and
 * handbrake actions, and moves the wheel meshes along. Throttle, steering and drift are axes that
 * move gradually towards a target, and the wheel colliders get their torque, angle and grip from
 * them. Coasting, the speed text and the sounds run on repeating calls instead. OnStart has to
 * come before the driving, because it finds the body and records the grip that the handbrake
 * scales, and the buttons are read only after SetupControl has succeeded.
 */
#include "game/vehicles/VarduneCarController.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiText.h"

namespace Rubbleyard {
namespace {

/// Seconds between the calls that coast, show the speed and tune the sounds.
constexpr float Tick = 0.1f;
// 60 minutes an hour over 1000 metres a kilometre: 1000 metres a minute is 60 km/h.
constexpr float KmhPerMetreAMinute = 0.06f;

// How fast the axes move, in units a second.
constexpr float ThrottleRate = 3;
constexpr float ThrottleReleaseRate = 10;
constexpr float SteeringRate = 10;
constexpr float RecoveryRate = 1 / 1.5f;

constexpr float IdleThrottle = 0.15f;
constexpr float StraightAngle = 1;
constexpr float CoastingLoss = 0.025f;

// Metres a second.
constexpr float RollingSpeed = 1;
constexpr float RestSpeed = 0.25f;
constexpr float DriftingSpeed = 2.5f;
constexpr float SkiddingSpeed = 5;
constexpr float SpeedPerPitch = 25;
/// Locked tyres neither mark nor screech below this many km/h.
constexpr float SilentSpeed = 12;

bool IsPressed(const Ref<VarduneTouchInput>& button) {
    return button && button->buttonPressed;
}

void Silence(const Ref<AudioSource>& sound) {
    if (sound) sound->Stop();
}

}  // namespace

// The order matters: the base slips and the meshes are indexed by it. All four colliders have to
// be set, since each is dereferenced here.
std::array<WheelCollider*, VarduneCarController::WheelCount> VarduneCarController::Wheels() const {
    return {&*frontLeftCollider, &*frontRightCollider, &*rearLeftCollider, &*rearRightCollider};
}

void VarduneCarController::OnStart() {
    carRigidbody = Require<RigidBody>();
    carRigidbody->SetCenterOfMass(bodyMassCenter);
    // The untouched grip of each tyre, which LoosenTyres multiplies and RecoverTraction returns
    // to.
    for (std::size_t i = 0; i < WheelCount; ++i) baseExtremumSlips[i] = Wheels()[i]->sidewaysFriction.extremumSlip;
    if (carEngineSound) initialCarEngineSoundPitch = carEngineSound->pitch;

    if (useUI) {
        CallRepeating(&VarduneCarController::CarSpeedUI, 0, Tick);
    } else if (carSpeedText) {
        carSpeedText->text = std::to_string(0);
    }
    if (useSounds) {
        CallRepeating(&VarduneCarController::CarSounds, 0, Tick);
    } else {
        // With sounds off, this one call stops both of them; with effects off, the DriftCarPS call
        // below does the same for smoke and marks.
        CarSounds();
    }
    if (!useEffects) DriftCarPS();
}

void VarduneCarController::SetupControl() {
    turning = {1, 1};
    if (!useTouchControls) return;
    if (!throttleButton || !reverseButton || !turnRightButton || !turnLeftButton || !handbrakeButton) {
        Log::Warning(
            "Touch controls are not completely set up. You must drag and drop your scene buttons in the "
            "VarduneCarController component.");
        // Leaves touchControlsSetup false, so OnUpdate goes on measuring and animating but reads
        // no buttons.
        return;
    }
    throttleVTI = throttleButton->Get<VarduneTouchInput>();
    reverseVTI = reverseButton->Get<VarduneTouchInput>();
    turnRightVTI = turnRightButton->Get<VarduneTouchInput>();
    turnLeftVTI = turnLeftButton->Get<VarduneTouchInput>();
    handbrakeVTI = handbrakeButton->Get<VarduneTouchInput>();
    touchControlsSetup = true;
}

void VarduneCarController::OnUpdate() {
    // Circumference times turns a minute: a wheel of radius 0.35 m at 600 rpm covers about 1319
    // metres a minute, or 79 km/h.
    carSpeed = 2 * Pi * frontLeftCollider->radius * frontLeftCollider->Rpm() * KmhPerMetreAMinute;
    const Vec3 localVelocity = GetTransform().DirectionToLocal(carRigidbody->Velocity());
    localVelocityX = localVelocity.x;
    localVelocityZ = localVelocity.z;
    if (useTouchControls && touchControlsSetup) ReadButtons();
    AnimateWheelMeshes();
}

void VarduneCarController::ReadButtons() {
    const bool throttle = IsPressed(throttleVTI);
    const bool reverse = IsPressed(reverseVTI);
    const bool left = IsPressed(turnLeftVTI);
    const bool right = IsPressed(turnRightVTI);
    const bool handbrake = IsPressed(handbrakeVTI);

    if (throttle) GoForward();
    if (reverse) GoReverse();
    if (left) TurnLeft();
    if (right) TurnRight();
    if (handbrake) {
        Handbrake();
    } else {
        RecoverTraction();
    }
    if (!throttle && !reverse) ThrottleOff();
    if (throttle || reverse || handbrake) {
        CancelCalls(&VarduneCarController::DecelerateCar);
        deceleratingCar = false;
    } else if (!std::exchange(deceleratingCar, true)) {
        CallRepeating(&VarduneCarController::DecelerateCar, 0, Tick);
    }
    if (!left && !right && steeringAxis != 0) ResetSteeringAngle();
}

void VarduneCarController::Drive(float direction, int speedLimit) {
    CheckDrift();
    throttleAxis = MoveTowards(throttleAxis, direction, Time::Delta() * ThrottleRate);
    // The product is negative when the car rolls against the wanted direction. Reversing while it
    // moves forwards at 5 m/s gives -5, so it brakes until it is down to 1 m/s, and only then
    // drives.
    if (localVelocityZ * direction < -RollingSpeed) return Brakes();

    const float speed = RoundHalfEven(direction > 0 ? carSpeed : std::abs(carSpeed));
    if (speed >= static_cast<float>(speedLimit)) return ThrottleOff();
    for (WheelCollider* wheel : Wheels()) {
        // Releases what Brakes has set, or the wheels would drive against it.
        wheel->brakeTorque = 0;
        // With the default multiplier of 2 and the axis at 1, each wheel gets 100 newton metres.
        wheel->motorTorque = static_cast<float>(accelerationMultiplier) * TorquePerMultiplier * throttleAxis;
    }
}

void VarduneCarController::ThrottleOff() {
    for (WheelCollider* wheel : Wheels()) wheel->motorTorque = 0;
}

void VarduneCarController::Brakes() {
    for (WheelCollider* wheel : Wheels()) wheel->brakeTorque = static_cast<float>(brakeForce);
}

void VarduneCarController::DecelerateCar() {
    CheckDrift();
    throttleAxis = MoveTowards(throttleAxis, 0, Time::Delta() * ThrottleReleaseRate);
    if (std::abs(throttleAxis) < IdleThrottle) throttleAxis = 0;
    ThrottleOff();

    // The default multiplier of 2 divides the velocity by 1.05 on each call, which leaves about
    // 61% of it after ten calls. Division alone would never reach 0, hence the cut to a standstill
    // below RestSpeed.
    const Vec3 velocity = carRigidbody->Velocity() / (1 + CoastingLoss * static_cast<float>(decelerationMultiplier));
    const bool atRest = Length(velocity) < RestSpeed;
    carRigidbody->SetVelocity(atRest ? Vec3() : velocity);
    if (atRest) CancelCalls(&VarduneCarController::DecelerateCar);
}

void VarduneCarController::TurnLeft() {
    // The right track runs and the left one stands, which turns a tank to the left.
    turning = {1, 0};
    MoveSteeringAxis(-1);
    SteerWheels();
}

void VarduneCarController::TurnRight() {
    turning = {0, 1};
    MoveSteeringAxis(1);
    SteerWheels();
}

void VarduneCarController::ResetSteeringAngle() {
    turning = {1, 1};
    MoveSteeringAxis(0);
    if (std::abs(frontLeftCollider->steerAngle) < StraightAngle) steeringAxis = 0;
    SteerWheels();
    // Nothing steers again once the axis is at 0, so what the blend left over would pull the car aside for good.
    if (steeringAxis == 0) frontLeftCollider->steerAngle = frontRightCollider->steerAngle = 0;
}

void VarduneCarController::MoveSteeringAxis(float target) {
    // At the default speed of 0.5, an update of 0.02 s moves the axis by 0.1, so ten of them go
    // from the centre to full lock.
    steeringAxis = MoveTowards(steeringAxis, target, Time::Delta() * SteeringRate * steeringSpeed);
}

void VarduneCarController::SteerWheels() {
    for (WheelCollider* wheel : {&*frontLeftCollider, &*frontRightCollider}) {
        // Blends from the current angle: with the axis held at 1 and the defaults, the wheels go
        // from 0 to 13.5, then 20.25 degrees, nearing 27.
        wheel->steerAngle = Lerp(wheel->steerAngle, steeringAxis * static_cast<float>(maxSteeringAngle), steeringSpeed);
    }
}

void VarduneCarController::Handbrake() {
    // A recovery still waiting to run would tighten the tyres again and clear the lock.
    CancelCalls(&VarduneCarController::RecoverTraction);
    const auto multiplier = static_cast<float>(handbrakeDriftMultiplier);
    // Starts no lower than 1 / multiplier, so that the factor below starts at 1 or more. With the
    // default of 5 the axis starts at 0.2 or just above and the factor climbs from there towards
    // 5; a lower start would shrink the slip below its base.
    driftingAxis = std::min(std::max(driftingAxis + Time::Delta(), 1 / multiplier), 1.0f);
    if (driftingAxis < 1) LoosenTyres(multiplier * driftingAxis);
    isTractionLocked = true;
    CheckDrift();
}

void VarduneCarController::RecoverTraction() {
    isTractionLocked = false;
    driftingAxis = MoveTowards(driftingAxis, 0, Time::Delta() * RecoveryRate);
    // One wheel can stand for all four, since LoosenTyres gives them the same factor.
    const float slip = frontLeftCollider->sidewaysFriction.extremumSlip;
    if (slip > baseExtremumSlips[0]) {
        LoosenTyres(static_cast<float>(handbrakeDriftMultiplier) * driftingAxis);
        CallLater(&VarduneCarController::RecoverTraction, Time::Delta());
    } else if (slip < baseExtremumSlips[0]) {
        LoosenTyres(1);
        driftingAxis = 0;
    }
}

void VarduneCarController::LoosenTyres(float factor) {
    // Scales the recorded base and not the current slip, so repeated calls do not multiply up.
    for (std::size_t i = 0; i < WheelCount; ++i)
        Wheels()[i]->sidewaysFriction.extremumSlip = baseExtremumSlips[i] * factor;
}

void VarduneCarController::CheckDrift() {
    isDrifting = std::abs(localVelocityX) > DriftingSpeed;
    DriftCarPS();
}

void VarduneCarController::AnimateWheelMeshes() {
    const std::array meshes{frontLeftMesh, frontRightMesh, rearLeftMesh, rearRightMesh};
    for (std::size_t i = 0; i < WheelCount; ++i) {
        if (meshes[i]) meshes[i]->GetTransform().SetPose(Wheels()[i]->WorldPosition(), Wheels()[i]->WorldRotation());
    }
}

void VarduneCarController::DriftCarPS() {
    for (ParticleSystem* smoke : {RLWParticleSystem.Get(), RRWParticleSystem.Get()}) {
        if (!smoke) continue;
        if (useEffects && isDrifting) {
            smoke->Play();
        } else {
            smoke->Stop();
        }
    }
    // Marks need more than smoke does: sliding sideways at 3 m/s makes smoke, but leaves marks
    // only if the handbrake locks the tyres, and in either case only above SilentSpeed.
    const bool skidding =
        (isTractionLocked || std::abs(localVelocityX) > SkiddingSpeed) && std::abs(carSpeed) > SilentSpeed;
    for (TrailRenderer* marks : {RLWTireSkid.Get(), RRWTireSkid.Get()}) {
        if (marks) marks->emitting = useEffects && skidding;
    }
}

void VarduneCarController::CarSpeedUI() {
    if (useUI && carSpeedText) carSpeedText->text = std::to_string(static_cast<int>(RoundHalfEven(std::abs(carSpeed))));
}

void VarduneCarController::CarSounds() {
    if (!useSounds) {
        Silence(carEngineSound);
        Silence(tireScreechSound);
        return;
    }
    // Each 25 m/s, or 90 km/h, adds 1 to the pitch that the sound started with.
    if (carEngineSound)
        carEngineSound->pitch = initialCarEngineSoundPitch + Length(carRigidbody->Velocity()) / SpeedPerPitch;
    // A drift screeches at any speed, locked tyres only above SilentSpeed.
    if (!isDrifting && !(isTractionLocked && std::abs(carSpeed) > SilentSpeed)) {
        Silence(tireScreechSound);
    } else if (tireScreechSound && !tireScreechSound->IsPlaying()) {
        tireScreechSound->Play();
    }
}

}  // namespace Rubbleyard
