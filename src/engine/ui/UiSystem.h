#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace Rubbleyard {

/// The UI event system: knows the canvases, finds what lies under a point and turns touches into pointer events.
/// A world has one from its first canvas on.
class UiSystem final : public System {
public:
    /// Every object whose graphic takes pointers at a screen position, topmost first.
    std::vector<SceneObject*> Raycast(const Vec2& position) const;
    /// Whether a touch of this frame, even one that has just ended, was over such an object as the frame began.
    bool IsOverUi(int fingerId) const;
    /// A finger at this position would land on `control` or on something below it.
    bool Reaches(const SceneObject& control, const Vec2& position) const;

    /// While set, keys hold only the controls within it, such as the entries of an open list; optional.
    Ref<SceneObject> keyFocus;

    /// The running canvases, back to front.
    std::vector<Canvas*> Canvases() const;

    void DispatchEvents() override;

private:
    friend class Canvas;

    struct Press {
        int fingerId;
        Vec2 start;
        Ref<SceneObject> pressed;
        std::vector<Ref<Component>> handlers;
        Ref<SceneObject> dragged;
        bool dragTookOver = false;
    };

    SceneObject* Topmost(const Vec2& position) const;
    void Begin(const PointerEvent& event, SceneObject& hit);
    static void Drag(Press& press, const PointerEvent& event);
    static void End(const Press& press, const PointerEvent& event, SceneObject* liftedOver);

    Input& input = Use<Input>();
    std::vector<Ref<Canvas>> canvases;
    std::vector<Press> presses;
    std::vector<int> fingersOverUi;
};

}  // namespace Rubbleyard
