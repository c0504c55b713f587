#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/input/Input.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

/// Turns the first two touches into gestures. Positions are screen pixels.
class TouchEventManager : public Singleton<TouchEventManager> {
public:
    Event<Vec2> FirstPointDown;
    /// The manager listens first, so a tap is raised before the other listeners hear of the release.
    Event<Vec2> FirstPointUp;
    Event<Vec2> SecondPointDown;
    Event<Vec2> SecondPointUp;
    Event<Vec2> FirstPointSingleClick;
    /// The first finger has stayed down too long for a tap.
    Event<> SingleCancel;

    bool firstPointIsTouchDown = false;
    bool secondPointIsTouchDown = false;
    /// The first finger last came down on the interface.
    bool lastClickOnUI = false;
    bool secondHolding = false;
    /// Zero while that finger is not down.
    Vec2 firstPointPosition;
    Vec2 secondPointPosition;
    /// The longest press that is a tap, in seconds.
    float singleClickThreshold = 0.15f;

    static bool IsPointerOverUIElement();
    static std::vector<SceneObject*> GetEventSystemRaycastResults();

    /// Raises a tap without a finger.
    void ForceSingleClick(const Vec2& position);

    /// The world x and y of a screen position at depth 0.
    static Vec2 GetWorldPos(const Vec2& pos);
    Vec3 firstPointInWorldPoint() const { return {GetWorldPos(firstPointPosition), 0}; }
    Vec3 secondPointInWorldPoint() const { return {GetWorldPos(secondPointPosition), 0}; }

    void OnUpdate() override;

private:
    void OnInitialize() override;

    void BeginTap();
    void DecideTap(Vec2 position);
    void TimeTap();
    void ReadFirstTouch(std::span<const Touch> touches);
    void ReadSecondTouch(std::span<const Touch> touches);

    float singleClickDelta = 0;
    bool singleClickProcessing = false;
};

}  // namespace Rubbleyard
