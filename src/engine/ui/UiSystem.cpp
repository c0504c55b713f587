/*
 * Turns each frame's touches into presses, drags and clicks. A touch that begins over a graphic
 * opens a press, which keeps the nearest objects, from the hit one upwards, that handle presses
 * and drags. From then on that finger's events go to those objects wherever it moves, until it is
 * lifted and the press is erased. Hit testing visits the trees in painting order and reverses the
 * result, so that the topmost object comes first.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/Failure.h"
#include "engine/ui/UiGraphic.h"

namespace Rubbleyard {
namespace {

/// In canvas units.
constexpr float ClearMovement = 12;

/// Adds the hits at and below `object`, back to front.
void CollectHits(SceneObject& object, const UiFrame& frame, const Vec2& position, bool insideMasks,
                 std::vector<SceneObject*>& hits) {
    // A group that declines pointers takes its whole subtree out of the search.
    const CanvasGroup* group = object.Get<CanvasGroup>();
    if (group && !group->takesPointers) return;

    const bool inside = frame.Contains(position);
    const UiGraphic* graphic = inside ? object.Get<UiGraphic>() : nullptr;
    if (graphic && graphic->IsRunning() && graphic->takesPointers &&
        insideMasks == (graphic->GetStencilTest() == StencilTest::InsideMask)) {
        hits.push_back(&object);
    }

    // Missing a mask does not end the walk, because graphics below it that show outside the mask
    // can be hit right there.
    if (!inside && object.Get<UiMask>()) insideMasks = false;
    for (SceneObject* child : object.Children()) {
        if (child->IsActive() && !child->Get<Canvas>()) {
            CollectHits(*child, FrameIn(frame, *child), position, insideMasks, hits);
        }
    }
}

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (Component* component : object.GetAll<Component>()) {
        if (component->IsRunning() && dynamic_cast<Handler*>(component)) handlers.emplace_back(component);
    }
    return handlers;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const std::vector<Ref<Component>>& handlers, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    for (const Ref<Component>& handler : handlers) {
        if (handler) Guarded(*handler, [&] { (dynamic_cast<Handler&>(*handler).*method)(event); });
    }
}

}  // namespace

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> sorted;
    for (const Ref<Canvas>& canvas : canvases) sorted.push_back(canvas.Get());
    // Stable, so canvases with equal sort orders keep the order of the list.
    std::ranges::stable_sort(sorted, {}, &Canvas::sortOrder);
    return sorted;
}

std::vector<SceneObject*> UiSystem::Raycast(const Vec2& position) const {
    std::vector<SceneObject*> hits;
    for (const Canvas* canvas : Canvases()) CollectHits(canvas->Object(), Canvas::ScreenFrame(), position, true, hits);
    std::ranges::reverse(hits);
    return hits;
}

SceneObject* UiSystem::Topmost(const Vec2& position) const {
    const std::vector<SceneObject*> hits = Raycast(position);
    return hits.empty() ? nullptr : hits.front();
}

bool UiSystem::IsOverUi(int fingerId) const {
    return std::ranges::count(fingersOverUi, fingerId) > 0;
}

bool UiSystem::Reaches(const SceneObject& control, const Vec2& position) const {
    const SceneObject* hit = Topmost(position);
    return hit && hit->IsWithin(control);
}

void UiSystem::DispatchEvents() {
    fingersOverUi.clear();
    for (const Touch& touch : input.Touches()) {
        const PointerEvent event{touch.id, touch.position, touch.delta};
        SceneObject* hit = Topmost(touch.position);
        if (hit) fingersOverUi.push_back(touch.id);
        // Comes before the search, so that a press begun now is found at once. A finger that came
        // down on no graphic has no press and is ignored until it is lifted.
        if (hit && touch.phase == TouchPhase::Began) Begin(event, *hit);

        const auto press = std::ranges::find(presses, touch.id, &Press::fingerId);
        if (press == presses.end()) continue;
        if (touch.phase == TouchPhase::Moved) Drag(*press, event);
        if (touch.IsLifted()) {
            // Lifted in any other phase, the finger counts as over nothing: the handlers get their
            // pointer up but no click.
            End(*press, event, touch.phase == TouchPhase::Ended ? hit : nullptr);
            presses.erase(press);
        }
    }
}

void UiSystem::Begin(const PointerEvent& event, SceneObject& hit) {
    Press press{event.fingerId, event.position, NearestWith<PressHandler>(&hit)};
    press.dragged = NearestWith<DragHandler>(&hit);
    // Kept for the life of the press, so that pointer up goes to the components that got pointer
    // down, even if one has been disabled since. UiButton's finger count relies on that pairing.
    if (press.pressed) press.handlers = HandlersOn<PressHandler>(*press.pressed);
    presses.push_back(press);
    Send(press.handlers, &PressHandler::OnPointerDown, event);
}

void UiSystem::Drag(Press& press, const PointerEvent& event) {
    if (!press.dragged) return;
    // When another object handles the press, as with a button inside a scroll view, the drag waits
    // until the finger is 12 canvas units from its start, or 24 pixels at a scale factor of 2.
    // From then on it keeps the drag, and the press can no longer become a click. An object that
    // handles both, such as a slider, is dragged at once.
    if (press.pressed && press.dragged != press.pressed && !press.dragTookOver) {
        if (Distance(event.position, press.start) < ClearMovement * Canvas::ScaleFactor()) return;
        press.dragTookOver = true;
    }
    Send(HandlersOn<DragHandler>(*press.dragged), &DragHandler::OnDrag, event);
}

void UiSystem::End(const Press& press, const PointerEvent& event, SceneObject* liftedOver) {
    // Decided before pointer up is sent, since those handlers may change the tree. Comparing the
    // nearest press handlers lets a finger slide between parts of one button and still click.
    const bool clicked = !press.dragTookOver && NearestWith<PressHandler>(liftedOver) == press.pressed.Get();
    Send(press.handlers, &PressHandler::OnPointerUp, event);
    if (clicked) Send(press.handlers, &PressHandler::OnPointerClick, event);
}

}  // namespace Rubbleyard
