#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Positions are pixels from the bottom left of the screen.
struct Touch {
    /// The same for as long as the finger is down; a later finger may get it again.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// The movement since the last frame.
    Vec2 delta;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Whatever number the feeder knows a finger by.
using FingerId = std::int64_t;

/// Orders the touch list, ahead of age. Gestures read only the first two touches, which keys must not crowd out.
enum class FingerRank { Screen, Second, Key };

/// Turns finger events into the list of touches that holds for one frame.
class Input final : public System {
public:
    /// Oldest first within each rank. A finger shows as began in one frame and as lifted in a later one.
    std::span<const Touch> Touches() const { return touches; }
    /// Where the first touch is, or last was.
    Vec2 PointerPosition() const { return pointerPosition; }

    /// Asks the host to hold the system cursor in the window.
    void SetCursorLocked(bool locked) { cursorLocked = locked; }
    bool IsCursorLocked() const { return cursorLocked; }

    // For the host. Events take effect with the next frame; those of a finger that is not down are ignored.
    void FingerDown(FingerId finger, const Vec2& position, FingerRank rank = FingerRank::Screen);
    void FingerMove(FingerId finger, const Vec2& position);
    void FingerUp(FingerId finger, const Vec2& position);
    void FingerCancel(FingerId finger);
    /// Something has come between the game and the fingers that are down.
    void CancelAll();

    void ReadInput() override;

private:
    struct FingerEvent {
        FingerId finger;
        TouchPhase phase;
        Vec2 position;
        FingerRank rank = FingerRank::Screen;
    };
    struct Finger {
        FingerId source;
        FingerRank rank;
        Touch touch;
    };

    /// False when the event has to wait for a later frame.
    bool Apply(const FingerEvent& event);
    void Begin(const FingerEvent& event);
    void Publish();

    std::vector<FingerEvent> pending;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    Vec2 pointerPosition;
    bool cursorLocked = false;
};

}  // namespace Rubbleyard
