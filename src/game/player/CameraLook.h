#pragma once

#include "game/player/LookFingers.h"

namespace Rubbleyard::Quellmark::Orvanel {

/// Touch look that needs no other component: it turns its own object and pitches the main camera.
class CameraLook : public Component, public LookFingers {
public:
    Vec2 m_Sensitivity{1};
    /// The steering fingers' movement so far this frame, in pixels.
    Vec2 delta;

    float& Sensitivity_X() { return m_Sensitivity.x; }
    float& Sensitivity_Y() { return m_Sensitivity.y; }
    void OnChangeSettings() override;

    void OnStart() override { Begin(*this); }
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    bool IsOverLookControl(const Touch& touch) const override;

    Vec2 signs{1};
    float pitch = 0;
};

}  // namespace Rubbleyard::Quellmark::Orvanel
