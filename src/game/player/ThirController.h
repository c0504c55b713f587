#pragma once

#include "game/player/Locomotion.h"
#include "game/player/OrbitCamera.h"

namespace Rubbleyard {

class CharacterThirdController;

/// A way of moving a possessed character.
class ThirController {
public:
    virtual ~ThirController() = default;

    virtual void Enter(CharacterThirdController& /*controller*/) {}
    virtual void Update(CharacterThirdController& /*controller*/) {}
    virtual void LateUpdate(CharacterThirdController& /*controller*/) {}
    virtual void Exit(CharacterThirdController& /*controller*/) {}
};

/// Runs where the stick points as the camera sees it, jumps, and orbits the camera. While aiming it strafes.
class ThirdCharacterLocomotionController final : public ThirController {
public:
    float SprintSpeed = 5.335f;
    float RotationSmoothTime = 0.12f;
    float SpeedChangeRate = 10;

    void Enter(CharacterThirdController& controller) override;
    void Update(CharacterThirdController& controller) override;
    void LateUpdate(CharacterThirdController& controller) override;

private:
    void Move(CharacterThirdController& controller);
    /// Turns the character, and returns the yaw along which it moves.
    float Steer(CharacterThirdController& controller, const Vec2& stick);
    void JumpAndGravity(CharacterThirdController& controller);

    JumpMotion jump{.JumpTimeout = 0.5f};
    OrbitCamera orbit{.BottomClamp = -30, .threshold = 0.01f};
    float _animationBlend = 0;
    float _targetRotation = 0;
    float _rotationVelocity = 0;
};

}  // namespace Rubbleyard
