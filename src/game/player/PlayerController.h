#pragma once

#include "game/player/Locomotion.h"

namespace Rubbleyard {

class CameraFreelookController;

/// A way of moving the first-person rig. A new one is made at every switch.
class PlayerController {
public:
    virtual ~PlayerController() = default;

    virtual void Enter(CameraFreelookController& /*rig*/) {}
    virtual void Update(CameraFreelookController& /*rig*/) {}
    virtual void LateUpdate(CameraFreelookController& /*rig*/) {}
    virtual void Exit(CameraFreelookController& /*rig*/) {}
    /// Looks straight ahead again, keeping the heading.
    virtual void LevelView(CameraFreelookController& /*rig*/) {}
};

/// What walking and flying share: the joystick moves the rig over the ground, and a drag turns the view.
class FreelookStrategy : public PlayerController {
public:
    float SprintSpeed = 6;
    float SpeedChangeRate = 10;

    void LateUpdate(CameraFreelookController& rig) override;
    void LevelView(CameraFreelookController& rig) override;

protected:
    /// Moves for one frame, and says whether the joystick is pushed.
    bool Move(CameraFreelookController& rig, float verticalVelocity) const;

private:
    /// The pitch, in degrees.
    float m_VerticalRot = 0;
};

/// Walks, jumps and falls.
class FpsController final : public FreelookStrategy {
public:
    void Update(CameraFreelookController& rig) override;

private:
    JumpMotion jump;
};

/// Flies.
class SanboxController final : public FreelookStrategy {
public:
    void Enter(CameraFreelookController& rig) override;
    void Update(CameraFreelookController& rig) override;
};

}  // namespace Rubbleyard
