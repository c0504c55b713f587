#pragma once

#include "game/core/Singleton.h"
#include "game/player/LookFingers.h"

namespace Rubbleyard {

/// Publishes how far the steering finger moved. It turns nothing itself: whatever has the camera reads it.
class ScreenDragListener : public Singleton<ScreenDragListener>, public LookFingers {
public:
    /// This frame's movement in pixels; zero with no steering finger, and while something is grabbed.
    Vec2 deltaDrag;
    bool mouseLock = false;

    Vec2& delta() { return deltaDrag; }
    /// These three follow the player's settings. With no inversion the signs are +1 and -1.
    Vec2 m_Sensitivity() const;
    float invertX() const;
    float invertY() const;

    void SetMouseLock(bool lock);

    void OnStart() override { Begin(*this); }
    void OnUpdate() override;

private:
    bool IsOverLookControl(const Touch& touch) const override;
};

}  // namespace Rubbleyard
