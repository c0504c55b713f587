#pragma once

#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Knows which fingers may steer the view: those that came down on the right half of the screen, clear of the
/// interface. The two look components share it.
class LookFingers {
public:
    /// Which of the tracked fingers steers.
    enum class TouchDetectMode { FirstTouch, LastTouch, All };

    /// The pitch stays between minus the first and the second, in degrees.
    float m_BottomClamp = 90;
    float m_TopClamp = 90;
    bool m_InvertX = false;
    bool m_InvertY = false;
    /// New fingers are refused while more than this many are tracked.
    std::size_t m_TouchLimit = 10;
    /// Takes effect with `OnChangeSettings`.
    TouchDetectMode m_TouchDetectMode = TouchDetectMode::FirstTouch;
    std::vector<Ref<SceneObject>> igroneUIObjects;
    /// Steering is allowed. It is set again whenever no finger is down.
    bool isActive = true;

    virtual void OnChangeSettings() { appliedMode = m_TouchDetectMode; }
    /// 0 is `All`, 1 `LastTouch` and 2 `FirstTouch`; other values are ignored.
    void SetMode(int value);
    void OnObjectTouched() { isActive = false; }

    bool ValidRotatePosition(const Touch& touch) const;
    float ClampPitch(float pitch) const { return std::clamp(pitch, -m_BottomClamp, m_TopClamp); }

protected:
    virtual ~LookFingers() = default;

    /// Checks the scene and listens on the bus, on behalf of the component that this is.
    void Begin(const Referent& self);
    /// Reads this frame's touches, and calls `steer` for each that steers.
    void Track(const std::function<void(const Touch&)>& steer);
    /// Stops tracking the fingers that are no longer down.
    void ForgetLifted();
    /// Whether a finger that came down on the interface may steer all the same.
    virtual bool IsOverLookControl(const Touch& touch) const = 0;

private:
    bool Steers(const Touch& touch) const;

    /// In the order in which they were accepted.
    std::vector<int> m_AvailableTouchesId;
    TouchDetectMode appliedMode = TouchDetectMode::FirstTouch;
};

}  // namespace Rubbleyard
